/*
 * Runs the level map, with a page and a dot for each constellation. The first opening builds them,
 * and each opening refreshes the dots and jumps to the furthest unlocked group. Drags, arrow
 * clicks and the opening all end in LevelDrag_OnDragEnd, which reads the pager's page and updates
 * the arrows, dots and captions from it.
 */
#include "menus/levels/LevelPanel.h"

#include "data/AppConst.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Recycler.h"
#include "menus/PointItem.h"
#include "menus/levels/LevelDrag.h"
#include "menus/levels/LevelGroupItem.h"
#include "menus/levels/LevelItem.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

namespace {

const ConstellationConfig& Groups() {
    return ConfigControl::instance().ConstellationConf();
}

}  // namespace

DESCRIBE(LevelPanel, PagedPanel, leveldarg, text_Constellation_Name, text_starNum, OnClickedLeft, OnClickedRight,
         OnClickedReturn, InitLevelItem, UpdateConstellationValue, UpdatePointState_Unlock);

void LevelPanel::OnEnable() {
    ListenWhileEnabled(LevelDrag::OnDragEnd, &LevelPanel::LevelDrag_OnDragEnd);
    ListenWhileEnabled(LevelDrag::OnMoveEnd, &LevelPanel::LevelDrag_OnMoveEnd);
}

void LevelPanel::OnOpenPanel(const PanelArgs&) {
    // Has to be first: the next call indexes the dots that it creates.
    InitLevelItem();
    UpdatePointState_Unlock();
    const auto reached = std::ranges::count_if(Groups().GetAllValue(), LevelGroupItem::IsUnlock);
    // Three unlocked groups give page 2, and none gives page 0. This relies on the unlocked groups
    // being the first in the table.
    leveldarg->SetPageImmediate(std::max(static_cast<int>(reached) - 1, 0));
    LevelDrag_OnDragEnd();
}

void LevelPanel::InitLevelItem() {
    // A count above zero means that the pages exist, so later openings do not build them again.
    if (groupCount > 0) return;
    groupCount = Groups().GetCount();
    // Set before SetCount, so that a page shown by it gets its group.
    grid->onShowPage = {this, &LevelPanel::UpdateChildrenCallback};
    grid->SetCount(groupCount);
    leveldarg->IniValue(groupCount);
    IniPointItem(groupCount);
}

void LevelPanel::UpdateChildrenCallback(int index, SceneObject& trans) {
    trans.Get<LevelGroupItem>()->SetValue(index);
}

void LevelPanel::UpdatePointState_Unlock() {
    for (int i = 0; i < groupCount; ++i) points[i]->SetIsUnlock(LevelGroupItem::IsUnlock(*Groups().GetValueByIdx(i)));
}

void LevelPanel::UpdateConstellationValue(int curidx) {
    const ConstellationValue* group = Groups().GetValueByIdx(curidx);
    if (!group) return;
    int stars = 0;
    for (const int id : group->LevelIDs()) stars += LevelItem::StarsOf(id);
    text_Constellation_Name->text = AppConst::IsChinese() ? group->name_CN : group->name_EN;
    // Each level counts for three stars, so a group of 5 levels shows its total out of 15.
    text_starNum->text = fmt::format("{}/{}", stars, 3 * group->LevelIDs().size());
}

void LevelPanel::Turn(int pages) {
    const int page = leveldarg->GetCurPage() + pages;
    // Past either end the pager is left alone: from page 0, a step of -1 does nothing.
    if (page >= 0 && page < groupCount) leveldarg->SetPage(page);
    LevelDrag_OnDragEnd();
}

void LevelPanel::LevelDrag_OnDragEnd() {
    const int page = leveldarg->GetCurPage();
    UpdateBtnState(page);
    UpdatePointState_CurChoose(page);
    UpdateConstellationValue(page);
}

void LevelPanel::OnClickedReturn() {
    // Passes no arguments, so the home model is not sent back to its idle animation.
    UIPanelManager::instance().OpenPanel(PanelName::HomePanel);
    ClosePanel();
}

}  // namespace gr
