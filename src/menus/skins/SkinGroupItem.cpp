/*
 * Lays out a shop group as a page of cells and passes changes in choice or ownership on to them.
 * Cells are reused from group to group, so the loops here go through Shown() and not through the
 * whole of allitem.
 */
#include "menus/skins/SkinGroupItem.h"

#include "data/tables/ConfigControl.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "menus/Cells.h"
#include "menus/skins/SkinBulletItem.h"

namespace gr {

DESCRIBE(SkinGroupItem, Component, obj_item, itemparent, GroupIdx, SetValue, UpdateValue, UpdateAllBulletState,
         groupidx, groupVal, allitem, UpdateChoose, ResetChoose, UpdateBulletState, GetUnlockSkin);

void SkinGroupItem::SetValue(int idx) {
    groupidx = idx;
    groupVal = ConfigControl::instance().BulletShopConf().GetValueByIdx(idx);
    UpdateValue();
}

void SkinGroupItem::UpdateValue() {
    // OnEnable can come before the first SetValue, when there is no group yet.
    if (!groupVal) return;
    const auto skins = ConfigControl::instance().BulletSkinConf().GetValueByType(groupVal->id);
    skinCount_ = skins.size();
    ShowCells(allitem, skinCount_, *obj_item, *itemparent);
    for (int i = 0; i < std::ssize(skins); ++i)
        allitem[i]->SetValue(i, *skins[i], PlayerData::instance().GetSkinBullet());
}

void SkinGroupItem::UpdateChoose(bool state, int idx) {
    const int equipped = PlayerData::instance().GetSkinBullet();
    // The default idx of -1 matches no cell, which leaves just the equipped skin highlighted.
    for (int i = 0; i < std::ssize(Shown()); ++i)
        allitem[i]->UpdateChoose(state && (i == idx || allitem[i]->SkinData()->id == equipped), false);
}

void SkinGroupItem::UpdateBulletState(int idx) {
    if (idx >= 0 && idx < std::ssize(Shown())) allitem[idx]->UpdateUnlock();
}

void SkinGroupItem::UpdateAllBulletState() {
    for (const Ref<SkinBulletItem>& cell : Shown()) cell->UpdateUnlock();
}

// Returns the locked cells, going by the state that each has cached. After a purchase they need
// UpdateUnlock before this is right again.
std::vector<Ref<SkinBulletItem>> SkinGroupItem::GetUnlockSkin() const {
    std::vector<Ref<SkinBulletItem>> locked;
    std::ranges::copy_if(Shown(), std::back_inserter(locked),
                         [](const Ref<SkinBulletItem>& cell) { return !cell->curBulletState().isUnlock_Skin; });
    return locked;
}

}  // namespace gr
