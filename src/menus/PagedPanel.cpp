/*
 * Keeps the arrows and dots of a paged screen in step with the current page, counted from 0.
 */
#include "menus/PagedPanel.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Recycler.h"
#include "menus/Cells.h"
#include "menus/PointItem.h"

namespace gr {

DESCRIBE(PagedPanel, BasePanel, grid, btn_left, btn_right, obj_pointItem, groupCount, points, UpdateBtnState,
         UpdatePointState_CurChoose);

void PagedPanel::UpdateBtnState(int curidx) {
    // With three groups, page 0 turns off the left arrow and page 2 the right one. With no groups,
    // page 0 turns off both.
    btn_left->interactable = curidx > 0;
    btn_right->interactable = curidx < groupCount - 1;
}

void PagedPanel::UpdatePointState_CurChoose(int curidx) {
    const int count = static_cast<int>(points.size());
    // A page beyond either end marks the nearest end dot. With no dots the loop doesn't run, so
    // clamp never gets an upper bound of -1.
    for (int i = 0; i < count; ++i) points[i]->SetIsChoose(i == std::clamp(curidx, 0, count - 1));
}

void PagedPanel::IniPointItem(int num) {
    ShowCells(points, num, *obj_pointItem, *obj_pointItem->parent());
    for (const Ref<PointItem>& dot : points) dot->SetIsUnlock(true);
}

}  // namespace gr
