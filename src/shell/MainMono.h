#pragma once

#include <string>

#include "data/achievements/AchievementInfo.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "shell/panels/PanelName.h"

namespace gr {

/// The boot component: puts the game together when the scene starts, ticks the scheduler, and runs the timer that asks
/// for an advertisement when nobody has touched the screen for a while.
class MainMono : public Component {
public:
    /// Raised by the test operation AddSkill.
    static inline Event<> eventAddSkill;

    PanelName FirstPanel = PanelName::HomePanel;
    /// With `uselg`, the game's language in place of the device's.
    SystemLanguage lg = SystemLanguage::English;
    bool uselg = false;
    /// How far the two side layers of sound are panned.
    float sound_Left_Right = 0.8f;
    /// Idle seconds before an advertisement: after a touch, and after the start.
    float waittime_ad = 45;
    float waittime_ad_first = 180;

    void ResetOpenAds(float time);
    void OpenAds();
    /// Runs once, when the app next returns from the background.
    static void SetShareCallBack(Callback<> callback) { ShareCallBack = std::move(callback); }

    void OnBackground(bool inBackground) override;

    // --- For developers, who reach these through playtest

    Ref<SceneObject> obj_testmodel;
    int gold = 1000;
    AchievementType achievementType = AchievementType::None;
    int achievnmentnum = 0;
    std::string achieveid = "10001";
    int skinid = 0;
    int BigLvID = 0;

    /// Deletes the whole save.
    void ClearData();
    void OnClickedTest();
    void AddSkill() { eventAddSkill(); }
    void AddGoldNum();
    void AddBall();
    void AddAchieveProgress();
    void DebugAllScore();
    void ShowCompletedTip();
    /// Logs the id of each small level that has a polygon of fewer than three sides.
    void ExamSmallLevel();
    void TestNewSkin();
    void SetCurLv();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    static inline Callback<> ShareCallBack;
};

}  // namespace gr
