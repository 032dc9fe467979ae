/*
 * Keeps a charge bar and the three ways to spend its charge. Broken glass and centre hits raise
 * the image's fill through OnBreakGlass, and a full fill becomes a charge in SetPropCount, which
 * also refreshes the text, glow and tip animation. The button handlers check for a charge and a
 * running game, then hand their work to GuideManager's Admit. Continuous fire borrows the same
 * image as its timer and raises the static IsContinuous flag, so StopContinuous runs when the bar
 * is cleared or disabled.
 */
#include "play/props/GameProp_Break.h"

#include "data/achievements/AchieveManager.h"
#include "data/tables/ConfigControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "play/NewCircleControl.h"
#include "play/hud/NewGamePanel.h"
#include "play/rings/ArcItem.h"
#include "play/rings/CenterItem.h"
#include "shell/MainMono.h"
#include "shell/feedback/Toast.h"
#include "shell/guide/GuideManager.h"
#include "shell/panels/UIPanelManager.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {
namespace {

constexpr int kNotChargedText = 71;

}  // namespace

DESCRIBE(GameProp_Break, Component, IsContinuous, img_prop, text_num, btn_oneArc, btn_oneCircle, animator_handletips,
         obj_lightbg, sound_ball, allTime, propCount, OnClickedOneArc, OnClickedOneCircle, OnClickedContinuous,
         OnBreakGlass, ClearData, MAXPROPCOUNT);

void GameProp_Break::OnEnable() {
    ListenWhileEnabled(NewGamePanel::eventClearData, &GameProp_Break::ClearData);
    ListenWhileEnabled(ArcItem::eventAddSkill, &GameProp_Break::OnBreakGlass);
    ListenWhileEnabled(CenterItem::eventAddSkill, &GameProp_Break::OnBreakGlass);
    ListenWhileEnabled(MainMono::eventAddSkill, [this] { SetPropCount(propCount + 1); });
    ListenWhileEnabled(NewCircleControl::eventUpdateGameState, &GameProp_Break::NewCircleControl_eventUpdateGameState);
}

void GameProp_Break::ClearData() {
    StopContinuous();
    SetPropCount(0);
}

// The fill is the sole store of progress, so setting the count also discards a partial charge: 0
// empties the bar, while 2 is capped to 1 and fills it.
void GameProp_Break::SetPropCount(int count) {
    propCount = std::min(count, MAXPROPCOUNT);
    if (text_num) text_num->text = propCount < 2 ? "" : std::to_string(propCount);
    img_prop->fillAmount = Charged() ? 1 : 0;
    obj_lightbg->SetActive(Charged());
    animator_handletips->Play(Charged() ? "btn_tips" : "btn_idle");
    if (Charged() && NewCircleControl::instance().isGamePlay) AskChargedStep();
}

void GameProp_Break::NewCircleControl_eventUpdateGameState(bool state) {
    if (state && Charged()) AskChargedStep();
}

void GameProp_Break::AskChargedStep() {
    GuideManager::instance().ShowGuide(GuideId::kSkill, [bar = Ref(this)] { return bar && bar->Charged(); });
}

// Breaks add nothing while a charge waits or while continuous fire uses the fill as its timer. A
// fill of 0.9 and a skillbar of 0.2 make 1.1, which becomes one charge with the surplus dropped; a
// negative skillbar cannot take the fill below 0.
void GameProp_Break::OnBreakGlass(int curidx) {
    if (Charged() || IsContinuous) return;
    const float fill = img_prop->fillAmount + ConfigControl::instance().ScoreConf().OfRing(curidx).skillbar;
    if (fill >= 1)
        SetPropCount(propCount + 1);
    else
        img_prop->fillAmount = std::max(fill, 0.0f);
}

void GameProp_Break::OnClickedOneArc() {
    if (!NewCircleControl::instance().IsGamePlay() || propCount <= 0) return;
    GuideManager::instance().Admit(PlayPress::OneArc, [this] {
        SetPropCount(propCount - 1);
        C3PlayerControl::instance().SetPropType(PropBreakType::Arc);
        SoundManager::PlayOnce(sound_ball);
        C3PlayerControl::instance().FireBall();
    });
}

void GameProp_Break::OnClickedOneCircle() {
    const NewCircleControl& level = NewCircleControl::instance();
    if (propCount <= 0) return ShowToast(kNotChargedText);
    if (!level.IsGamePlay()) return;

    GuideManager::instance().Admit(PlayPress::OneCircle, [this, &level] {
        // The charge is kept when no ring stands or a replace is already running. The event
        // reaches GameProp_Replace::UseProp, where the null makes the spark start behind the
        // replace button.
        if (!level.GetCircleExisting().empty() && !level.IsReplace()) {
            SetPropCount(0);
            AchieveManager::instance().TriggerEnter(AchievementType::SkillUseNum);
            eventUseProp(nullptr);
        }
        C3PlayerControl::instance().HitState(true);
    });
}

void GameProp_Break::OnClickedContinuous() {
    if (!NewCircleControl::instance().IsGamePlay() || propCount <= 0) return;
    GuideManager::instance().Admit(PlayPress::Continuous, [this] {
        StopAllRoutines();
        StartRoutine(FireContinuous());
    });
}

Routine GameProp_Break::FireContinuous() {
    SetPropCount(0);
    // Set before the event and the guide step below, whose condition reads this flag.
    IsContinuous = true;
    UpdateContinuousState();
    animator_handletips->Play("btn_firing");
    GuideManager::instance().ShowGuide(GuideId::kHoldFire, [] { return IsContinuous; });

    for (float elapsed = 0; elapsed < allTime;) {
        // Its time is the level's: it stands still while a panel pauses the level, as the level clock does, and while
        // a step is due or shows.
        const bool held = NewCircleControl::instance().IsPause() || !GuideManager::instance().ChargeRuns();
        if (!held) elapsed += Clock::Delta();
        img_prop->fillAmount = Clamp01(1 - elapsed / allTime);
        co_await NextFrame();
    }
    StopContinuous();
    // A charge gained during the fire is kept; otherwise this swaps the firing animation for the
    // idle one.
    if (!Charged()) SetPropCount(0);
    C3PlayerControl::instance().RecheckStock();
}

void GameProp_Break::StopContinuous() {
    StopAllRoutines();
    // The exchange announces the end once per run, so ClearData and OnDisable may call this when
    // nothing is firing.
    if (std::exchange(IsContinuous, false)) UpdateContinuousState();
}

}  // namespace gr
