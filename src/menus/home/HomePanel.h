#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

class CanvasGroup;

/// The screen between levels: Play, the ways to the other menus, and their badges.
class HomePanel : public BasePanel {
public:
    /// All that it shows, which fades during the flight into a level.
    Ref<CanvasGroup> group_content;
    Ref<SceneObject> obj_tip_achievement;
    Ref<SceneObject> obj_tip_skin;
    /// The sign-in button, its looks with and without a gift to claim, and its badge.
    Ref<SceneObject> obj_sign;
    Ref<SceneObject> obj_SignTrue;
    Ref<SceneObject> obj_signFalse;
    Ref<SceneObject> obj_signTip;
    PanelType curtype = PanelType::Home;
    /// Releases of the back key, counted 0, 1, 0...
    int OnQuitCount = 0;

    /// With any argument the home model goes back to its idle animation.
    void OnOpenPanel(const PanelArgs& obj) override;
    void OnClosePanel(const PanelArgs& obj) override;

    void PlayAnimator(PanelType type);
    void UpdateSignState();
    void UpdateAchievenProgress();

    void OnClickedPlay();
    void OnClickedlevel();
    void OnClickedSkin();
    void OnClickedAchievement();
    void OnAnimatorEnd() { ClosePanel(); }

private:
    DESCRIBED

    void OnEnable() override;
    void OnUpdate() override;
    void PlayerData_eventUpdateSkinTip();
};

}  // namespace gr
