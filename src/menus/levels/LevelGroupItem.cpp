/*
 * Shows one constellation: a cell for each of its levels, set out as stars, with the travelled
 * lines lit. It refreshes when given a group and at each activation.
 */
#include "menus/levels/LevelGroupItem.h"

#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "menus/Cells.h"
#include "menus/levels/Constellation.h"
#include "menus/levels/LevelItem.h"

namespace gr {

DESCRIBE(LevelGroupItem, Component, obj_levelitem, levelparent, GroupIdx, SetValue, UpdateValue, groupidx, conVal,
         alllevelitem);

bool LevelGroupItem::IsUnlock(const ConstellationValue& group) {
    return !group.LevelIDs().empty() && group.LevelIDs().front() <= PlayerData::instance().GetCurLevelID();
}

void LevelGroupItem::SetValue(int idx) {
    groupidx = idx;
    conVal = ConfigControl::instance().ConstellationConf().GetValueByIdx(idx);
    UpdateValue();
}

void LevelGroupItem::UpdateValue() {
    // Activation may come before SetValue, when there is no group yet.
    if (!conVal || conVal->LevelIDs().empty()) return;
    const int count = static_cast<int>(conVal->LevelIDs().size());
    ShowCells(alllevelitem, count, *obj_levelitem, *levelparent);

    Constellation& stars = *levelparent->Get<Constellation>();
    // Starts one short because n stars have n - 1 lines between them: 4 unlocked levels light 3.
    stars.litLines = -1;
    for (int i = 0; i < count; ++i) {
        alllevelitem[i]->SetValue(i, *conVal, IsUnlock(*conVal));
        stars.litLines += alllevelitem[i]->isunlock;
    }
    // Follows ShowCells, as Arrange places the children that are active by then.
    stars.Arrange(groupidx);
}

}  // namespace gr
