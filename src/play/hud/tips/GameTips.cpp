/*
 * Answers hits on the stage with floating texts. While the layer is enabled, events from arcs,
 * cubes and the circle control reach handlers that take a tip from one of three pools, fill it
 * and, except for combo words, place it over the object that was hit. A tip goes back to its pool
 * simply by being hidden. Beans and random red packets come from the same event, but each keeps
 * its own time of last use.
 */
#include "play/hud/tips/GameTips.h"

#include "engine/core/Clock.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiPoints.h"
#include "framework/text/LanguageManager.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/sdk/SdkParams.h"
#include "monetization/views/overlay/RedpacketMainUI.h"
#include "play/NewCircleControl.h"
#include "play/hud/NewGamePanel.h"
#include "play/hud/tips/GameTipsItem.h"
#include "play/props/GamePropCubeItem.h"
#include "play/rings/ArcItem.h"
#include "shell/CommonFunc.h"
#include "stage/camera/C3CameraControl.h"

namespace gr {
namespace {

/// By HitType.
constexpr int kWordTexts[] = {0, 108, 107, 106};
constexpr float kBeansFlightTime = 1;
// Copies of each kind made at the start; a pool grows beyond this when all its tips are showing.
constexpr int kTipsInAdvance = 5;

// Goes from the stage to the screen through the 3D camera, and from there to the UI. The position
// is taken once, so the tip does not follow an object that moves on.
void PlaceOver(GameTipsItem& tip, const SceneObject& onStage) {
    tip.object().SetPosition(ScreenToUiWorld(C3CameraControl::instance().camera3d().WorldToScreen(onStage.position())));
}

}  // namespace

DESCRIBE(GameTips, Component, obj_word, obj_color, obj_redpacket, spr_gold, spr_bullet, redpacketNum, Interval,
         RandomRewardCD, RandomRewardLastTime, OpenWord, wordlist, colorlist, redpacketlist, _hitTime);

void GameTips::OnStart() {
    for (int i = 0; i < kTipsInAdvance; ++i) {
        Add(wordlist, *obj_word);
        Add(colorlist, *obj_color);
        Add(redpacketlist, *obj_redpacket);
    }
    // Replaces the default given in the header.
    RandomRewardCD = static_cast<float>(RedpacketSDKManager::Instance().getRandomRewardCD());
}

void GameTips::OnEnable() {
    const auto gold = [this](SceneObject& at, const std::string& amount) { OpenColor(false, amount, at); };
    const auto balls = [this](SceneObject& at, const std::string& amount) { OpenColor(true, amount, at); };
    ListenWhileEnabled(ArcItem::eventHitGold, gold);
    ListenWhileEnabled(GamePropCubeItem::eventHitGold, gold);
    ListenWhileEnabled(ArcItem::eventHitBullet, balls);
    ListenWhileEnabled(GamePropCubeItem::eventHitBullet, balls);
    ListenWhileEnabled(NewCircleControl::eventContinueHit, &GameTips::NewCircleControl_eventContinueHit);
    // The two calls are independent: a hit that comes too soon for another tip of beans may still
    // bring a red packet.
    ListenWhileEnabled(ArcItem::eventHitRedpacket, [this](SceneObject& at) {
        ShowBeans(at);
        OfferRandomRedPacket();
    });
}

// Leaves every tip free for the next time the layer is enabled.
void GameTips::OnDisable() {
    for (const Pool* pool : {&wordlist, &colorlist, &redpacketlist})
        for (const Ref<GameTipsItem>& tip : *pool) tip->object().SetActive(false);
}

// The reference is to the tip itself and not to its slot in the vector, so it stays good when the
// pool grows.
GameTipsItem& GameTips::Add(Pool& pool, const SceneObject& original) {
    return *pool.emplace_back(original.Clone(original.parent()).Get<GameTipsItem>());
}

GameTipsItem& GameTips::Show(Pool& pool, const SceneObject& original) {
    const auto free =
        std::ranges::find_if(pool, [](const Ref<GameTipsItem>& tip) { return !tip->object().activeSelf(); });
    GameTipsItem& tip = free != pool.end() ? **free : Add(pool, original);
    tip.object().SetActive(true);
    return tip;
}

void GameTips::OpenWord(const std::string& word) {
    Show(wordlist, *obj_word).SetValue(word);
}

void GameTips::OpenColor(bool isbullt, const std::string& word, const SceneObject& objpos) {
    GameTipsItem& tip = Show(colorlist, *obj_color);
    // Gold and balls share one pool, so the icon is set each time; a reused tip may still carry
    // the other one.
    tip.SetValue(word, isbullt ? spr_bullet : spr_gold);
    PlaceOver(tip, objpos);
}

void GameTips::NewCircleControl_eventContinueHit(HitType hit) {
    // The hit type is the index into kWordTexts, whose first entry only fills the place of None. A
    // new type needs an entry there, or the read goes past the end.
    if (hit != HitType::None)
        OpenWord(Format("{0} +{1}", LanguageManager::GetText(kWordTexts[static_cast<int>(hit)]),
                        CommonFunc::GetHitScoreByHitType(hit)));
}

void GameTips::ShowBeans(const SceneObject& objpos) {
    if (Clock::Now() - _hitTime < Interval) return;
    // Noted before the amount is checked, so a hit that shows nothing also starts the interval.
    // With 0.5 seconds, hits at 10.0, 10.3 and 10.6 pass at the first and the last.
    _hitTime = Clock::Now();
    const int amount = SdkParams::instance().GetBallRewardCoin();
    if (amount <= 0 || !RedpacketMainUI::FlyToTrans) return;

    GameTipsItem& tip = Show(redpacketlist, *obj_redpacket);
    tip.SetValue(Format(redpacketNum, amount));
    PlaceOver(tip, objpos);
    tip.MoveToTarget(*RedpacketMainUI::FlyToTrans, kBeansFlightTime);
}

void GameTips::OfferRandomRedPacket() {
    // The last time starts at zero, so the first offer too has to wait until the clock has reached
    // the cooldown.
    if (NewGamePanel::curBigLevel == 1 || Clock::Now() - RandomRewardLastTime < RandomRewardCD) return;
    if (!SdkParams::instance().MayOffer()) return;
    Log::Info("随机红包");
    // The cooldown starts only when a packet was really shown; otherwise the next hit may try
    // again.
    if (SdkParams::instance().ShowRandomRedPacket()) RandomRewardLastTime = Clock::Now();
}

}  // namespace gr
