/*
 * Runs one tutorial step at a time. Opening the panel puts the last step away, looks up the new
 * step's record and lets Guide() point at the target with a hole, a copy or a finger. The button,
 * or a tap in the kFire step, leads to FinishGuide(), which marks the step done and starts what
 * follows, while OnUpdate() withdraws a step that no longer holds. They share guideVal: it is null
 * when no step shows, and PutAway() clears it.
 */
#include "shell/guide/GuidePanel.h"

#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/controls/Button.h"
#include "framework/text/LanguageManager.h"
#include "play/NewCircleControl.h"
#include "play/hud/NewGamePanel.h"
#include "shell/CommonFunc.h"
#include "shell/guide/CircleShaderController.h"
#include "shell/guide/GuideManager.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {

using namespace GuideId;

namespace {

const Color kDim(0, 0, 0, 200 / 255.0f);
/// Units from a copied group down to the sentence.
constexpr float kTextBelowClone = 100;
constexpr double kReadSeconds = GuideManager::kReadSeconds;

}  // namespace

DESCRIBE(GuidePanel, BasePanel, img_bg, text_des, circleShader, Rtrans_guidePos, guide_put, btn_close, OnClickedClose,
         GetCurGuideIdx, Ready, guideVal, obj_clone, FinishGuide);

void GuidePanel::OnOpenPanel(const PanelArgs& obj) {
    GuideManager::instance().SetGuideCamera(true);
    if (obj.empty()) return;
    // The panel can be opened again while a step still shows, so the old step is undone first,
    // while guideVal still names it.
    PutAway();
    const int id = obj.Get<int>(0).value_or(0);
    guideVal = ConfigControl::instance().GuideConf().GetValueById(id);

    NewCircleControl::instance().Guide(GetCurGuideIdx(), true);
    Guide(GetCurGuideIdx());
    // Neither its button, nor its lit control, nor the game beneath a step that lets every touch through.
    btn_close->HoldFor(kReadSeconds);
    circleShader->HoldTouches(kReadSeconds);
    img_bg->color = id == kFire || id == kUnbreakable ? Color(0) : kDim;
    text_des->text = guideVal ? LanguageManager::GetText(guideVal->des) : "";
}

void GuidePanel::OnClosePanel(const PanelArgs& obj) {
    PutAway();
    BasePanel::OnClosePanel(obj);
    GuideManager::instance().SetGuideCamera(false);
}

int GuidePanel::GetCurGuideIdx() const {
    return guideVal ? guideVal->id : 0;
}

void GuidePanel::OnUpdate() {
    // With no step the id is 0, and the manager is not asked.
    if (const int id = GetCurGuideIdx(); id && !GuideManager::instance().Holds(id))
        GuideManager::instance().WithdrawGuide(id);
}

bool GuidePanel::Ready() const {
    return !circleShader->HoldsTouches();
}

void GuidePanel::OnPointerDown(const Touch&) {
    if (GetCurGuideIdx() == kFire && Ready()) FinishGuide();
}

void GuidePanel::Guide(int guideId) {
    // The kScore step moves the sentence below its copy, so each step first brings it back to its
    // origin.
    text_des->object().SetLocalPosition(Vec3(0));
    circleShader->ClearCircle();
    const SceneObject* target = Scene::Find(fmt::format("guidePos_{}", guideId));

    // Without its target there is no hole, and nothing else could end the step.
    btn_close->object().SetActive(guideId != kSkill || !target);

    if (guideId == kHoldFire) {
        guide_put->SetActive(true);
        circleShader->SetPassAll();
    }
    // The finger of kHoldFire needs no target, so it is set up before this return.
    if (!target) return;
    switch (guideId) {
        case kStock:
            // This target stands in the 3D world: its point goes through that camera to the
            // screen, and from there to the UI. The targets below are used as UI points directly.
            OpenHole(ScreenToUiWorld(C3CameraControl::instance().camera3d().WorldToScreen(target->position())));
            circleShader->SetNoCatch();
            break;
        case kScore:
            obj_clone = CommonFunc::CreateObject(&object(), *target->parent());
            obj_clone->SetPosition(target->parent()->position());
            // With the copy at a height of 250, the sentence lands at 150.
            text_des->object().SetPosition(obj_clone->position() - Vec3(0, kTextBelowClone, 0));
            break;
        case kSpeedUp:
        case kSkill:
        case kReplace:
            OpenHole(target->position(), target->parent());
    }
}

void GuidePanel::OpenHole(Vec3 uiPoint, const SceneObject* lit) {
    // The marker has to move first, because the hole is opened around it.
    Rtrans_guidePos->SetPosition(uiPoint);
    circleShader->SetShowGuide(*Rtrans_guidePos, lit);
}

void GuidePanel::PutAway() {
    // Each member is emptied as it is used, so a second call, as when the panel closes after a
    // finished step, finds nothing to destroy or report.
    if (obj_clone) std::exchange(obj_clone, nullptr)->DestroyNow();
    if (guideVal) {
        NewCircleControl::instance().Guide(std::exchange(guideVal, nullptr)->id, false);
        // The second tap of a double tap on its button would reach the game beneath.
        GuideManager::instance().StepEnded();
    }
    guide_put->SetActive(false);
    circleShader->ClearCircle();
}

void GuidePanel::FinishGuide() {
    GuideManager& guides = GuideManager::instance();
    // The id is kept here because PutAway() clears guideVal, and all the choices below depend on
    // it.
    const int id = GetCurGuideIdx();
    if (guideVal) PlayerData::instance().SetGuideState(id);
    PutAway();

    if (id == kFire && NewCircleControl::instance().IsGamePlay()) {
        SoundManager::PlayOnce("ball_enter");
        C3PlayerControl::instance().FireBall();
    }
    // Within the first tutorial level kCenter leads to kStock and that to kScore; in the second,
    // kScore leads to kSpeedUp. The tests use the saved id, so one finished step starts at most
    // one of these.
    if (id == kCenter && NewGamePanel::InTutorial(1)) guides.ShowGuide(kStock);
    if (id == kStock && NewGamePanel::InTutorial(1)) guides.ShowGuide(kScore);
    if (id == kScore && NewGamePanel::InTutorial(2)) guides.ShowGuide(kSpeedUp);
    if (id == kReplace) PlayerData::instance().SetFreeProp(1);

    guides.GoOn();
}

}  // namespace gr
