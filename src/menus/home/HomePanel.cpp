#include "menus/home/HomePanel.h"

#include "data/ConstData.h"
#include "data/achievements/AchieveManager.h"
#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Input.h"
#include "framework/SoundManager.h"
#include "shell/panels/UIPanelManager.h"
#include "stage/camera/C3CameraControl.h"

namespace gr {

DESCRIBE(HomePanel, BasePanel, animator_home, obj_tip_achievement, obj_tip_skin, obj_sign, obj_SignTrue, obj_signFalse,
         obj_signTip, curtype, OnQuitCount, PlayAnimator, UpdateSignState, UpdateAchievenProgress, OnClickedPlay,
         OnClickedlevel, OnClickedSkin, OnClickedAchievement, OnAnimatorEnd);

void HomePanel::OnEnable() {
    ListenWhileEnabled(AchieveManager::eventUpdateAchievenProgress, &HomePanel::UpdateAchievenProgress);
    ListenWhileEnabled(PlayerData::eventUpdateSkinTip, &HomePanel::PlayerData_eventUpdateSkinTip);
    ListenWhileEnabled(PlayerData::eventUpdateSign, &HomePanel::UpdateSignState);
}

void HomePanel::OnUpdate() {
    if (Input::BackReleased() && curtype == PanelType::Home) OnQuitCount = (OnQuitCount + 1) % 2;
}

void HomePanel::OnOpenPanel(const PanelArgs& obj) {
    C3CameraControl& camera = C3CameraControl::instance();
    camera.SetHomeModelState(true);
    SoundManager::instance().SetPitchByLayer(SoundLayer::BGM, 1);
    UpdateAchievenProgress();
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
    if (animator_home && type != PanelType::Level) animator_home->Play(type == PanelType::Home ? "home3d_idle" : "home3d_play");
}

void HomePanel::UpdateSignState() {
    const bool canClaim = PlayerData::instance().CanGetSign();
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
    PlayAnimator(PanelType::GameModel);
    const int id = LoopedLevelID(PlayerData::instance().GetCurLevelID());
    if (ConfigControl::instance().NewLevelConf().GetValueById(id))
        C3CameraControl::instance().MoveToGame(id);
    else
        Log::Error("错误的大关卡Id配置{}", id);
}

void HomePanel::OnClickedlevel() {
    UIPanelManager::instance().OpenPanel(PanelName::LevelPanel);
    ClosePanel();
}

void HomePanel::OnClickedSkin() {
    UIPanelManager::instance().OpenPanel(PanelName::SkinPanel, {PanelName::HomePanel});
}

void HomePanel::OnClickedAchievement() {
    UIPanelManager::instance().OpenPanel(PanelName::AchievementPanel);
}

}  // namespace gr
