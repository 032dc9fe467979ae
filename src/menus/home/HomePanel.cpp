/*
 * Drives the home screen and its 3D model. Opening it undoes what the last start of a level left
 * behind, shows the model and refreshes the badges, which events then keep current. Play fades the
 * content and sends the camera to the level, but leaves the panel open; OnAnimatorEnd is what
 * closes it.
 */
#include "menus/home/HomePanel.h"

#include "data/achievements/AchieveManager.h"
#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/SoundManager.h"
#include "shell/panels/UIPanelManager.h"
#include "stage/camera/C3CameraControl.h"

namespace gr {

DESCRIBE(HomePanel, BasePanel, group_content, obj_tip_achievement, obj_tip_skin, obj_sign, obj_SignTrue, obj_signFalse,
         obj_signTip, curtype, OnQuitCount, PlayAnimator, UpdateSignState, UpdateAchievenProgress, OnClickedPlay,
         OnClickedlevel, OnClickedSkin, OnClickedAchievement, OnAnimatorEnd, PlayerData_eventUpdateSkinTip);

void HomePanel::OnEnable() {
    ListenWhileEnabled(AchieveManager::eventUpdateAchievenProgress, &HomePanel::UpdateAchievenProgress);
    ListenWhileEnabled(PlayerData::eventUpdateSkinTip, &HomePanel::PlayerData_eventUpdateSkinTip);
    ListenWhileEnabled(PlayerData::eventUpdateSign, &HomePanel::UpdateSignState);
}

void HomePanel::OnUpdate() {
    // Counts only while curtype is Home, so a release during the flight into a level is ignored.
    if (Input::BackReleased() && curtype == PanelType::Home) OnQuitCount = (OnQuitCount + 1) % 2;
}

void HomePanel::OnOpenPanel(const PanelArgs& obj) {
    // A fade from OnClickedPlay may still be running, and would go on lowering the alpha that is
    // set next.
    tween::Kill(*group_content);
    group_content->alpha = 1;
    group_content->interactable = true;

    C3CameraControl& camera = C3CameraControl::instance();
    camera.SetHomeModelState(true);
    SoundManager::instance().SetPitchByLayer(SoundLayer::BGM, 1);
    UpdateAchievenProgress();
    // Without arguments, curtype and the model's animation stay as they were.
    if (!obj.empty()) PlayAnimator(PanelType::Home);
    camera.MoveToHome();
    PlayerData_eventUpdateSkinTip();
    UpdateSignState();
}

void HomePanel::OnClosePanel(const PanelArgs& obj) {
    BasePanel::OnClosePanel(obj);
    C3CameraControl::instance().SetHomeModelState(false);
}

void HomePanel::PlayAnimator(PanelType type) {
    curtype = type;
    // Level changes only curtype. Home plays the idle animation, and any other type the play one.
    if (type != PanelType::Level)
        C3CameraControl::instance().animator_home->Play(type == PanelType::Home ? "home3d_idle" : "home3d_play");
}

void HomePanel::UpdateSignState() {
    const bool canClaim = PlayerData::instance().CanGetSign();
    // Whether the button shows is a separate question from whether a gift waits, which picks one
    // of its two looks and the badge.
    obj_sign->SetActive(PlayerData::instance().CanShowDailyReward());
    obj_SignTrue->SetActive(canClaim);
    obj_signTip->SetActive(canClaim);
    obj_signFalse->SetActive(!canClaim);
}

void HomePanel::UpdateAchievenProgress() {
    obj_tip_achievement->SetActive(AchieveManager::instance().CanGetRewardCount() > 0);
}

void HomePanel::PlayerData_eventUpdateSkinTip() {
    obj_tip_skin->SetActive(PlayerData::instance().GetNeedTipSkin());
}

void HomePanel::OnClickedPlay() {
    const int id = PlayerData::instance().GetLoopedLevelID();
    // Checked before anything changes, so with a missing level the screen stays as it is and can
    // still be used.
    if (!ConfigControl::instance().NewLevelConf().GetValueById(id)) return Log::Error("错误的大关卡Id配置{}", id);
    PlayAnimator(PanelType::GameModel);
    C3CameraControl::instance().MoveToGame(id);
    // Switched off at once, so that no second click lands during the 0.3 second fade.
    group_content->interactable = false;
    tween::Field(*group_content, group_content->alpha, 0, 0.3f);
}

void HomePanel::OnClickedlevel() {
    UIPanelManager::instance().OpenPanel(PanelName::LevelPanel);
    // The level map replaces this screen, whereas the skin and achievement panels open with it
    // still there.
    ClosePanel();
}

void HomePanel::OnClickedSkin() {
    UIPanelManager::instance().OpenPanel(PanelName::SkinPanel, {PanelName::HomePanel});
}

void HomePanel::OnClickedAchievement() {
    UIPanelManager::instance().OpenPanel(PanelName::AchievementPanel);
}

}  // namespace gr
