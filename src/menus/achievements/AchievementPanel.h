#pragma once

#include <vector>

#include "shell/panels/BasePanel.h"

namespace gr {

class RecyclingList;
class ScrollBar;
class Text;
class Toggle;
struct AchievementInfo;
struct AchievementValue;

/// Lists all achievements, or the unfinished ones, with those that have a reward to claim on top.
class AchievementPanel : public BasePanel {
public:
    Ref<RecyclingList> content;
    Ref<ScrollBar> scrollbar_achievement;
    Ref<SceneObject> btn_top;
    /// On: the unfinished only.
    Ref<Toggle> toggle_state;
    Ref<Text> text_toggleState;
    Ref<Text> text_allprogress;
    Ref<SceneObject> RectTrans_AchievenList;
    /// Two corners of the list.
    Ref<SceneObject> top_left;
    Ref<SceneObject> bottome_right;

    void OnOpenPanel(const PanelArgs& obj) override;

    void OnChangeState();
    void ShowAllList();
    void ShowUncompletedList();
    void UpdateProgress();
    void OnClickedTop();
    void OnScrollbarChange();
    /// The pixels between those corners, for an advertisement that would lie over the list.
    Vec2 GetRectSize() const;

private:
    DESCRIBED

    void OnEnable() override;
    void ShowList(std::vector<AchievementInfo*>& entries, bool unfinishedOnly);
    void UpdateLevelItem(SceneObject& row, int index);
    void AchieveManager_eventUpdateAchievenProgress();
    void AchieveManager_eventShowCompleted(const AchievementValue& data);

    std::vector<AchievementInfo*> AchieveList;
};

}  // namespace gr
