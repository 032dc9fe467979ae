#pragma once

#include "menus/PagedPanel.h"

namespace gr {

class LevelDrag;
class Text;

/// The level map: one constellation of levels to a page. It is for browsing; choosing a level does nothing.
class LevelPanel : public PagedPanel {
public:
    Ref<LevelDrag> leveldarg;
    Ref<Text> text_Constellation_Name;
    Ref<Text> text_starNum;

    /// Opens on the page of the level to play next.
    void OnOpenPanel(const PanelArgs& obj) override;

    void OnClickedLeft() { Turn(-1); }
    void OnClickedRight() { Turn(1); }
    void OnClickedReturn();

private:
    DESCRIBED

    void OnEnable() override;
    void InitLevelItem();
    void UpdateChildrenCallback(int index, SceneObject& trans);
    void UpdatePointState_Unlock();
    void UpdateConstellationValue(int curidx);
    void Turn(int pages);
    void LevelDrag_OnDragEnd();
    void LevelDrag_OnMoveEnd() { LevelDrag_OnDragEnd(); }
};

}  // namespace gr
