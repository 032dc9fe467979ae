/*
 * Draws a skin's cell from two things: what the player owns, cached in bulletState, and whether
 * the cell is chosen. A click highlights the cell and raises an event with its index and row,
 * leaving the rest to the listener.
 */
#include "menus/skins/SkinBulletItem.h"

#include "data/tables/BulletSkinConfig.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/ui/Image.h"
#include "shell/feedback/SpriteControl.h"

namespace gr {

DESCRIBE(SkinBulletItem, Component, img_icon, obj_unlock, obj_lock, obj_effect, obj_choose_lock, obj_choose_unlock,
         OnClicked, data, curidx, bulletState, SkinData, curBulletState);

void SkinBulletItem::SetValue(int idx, const BulletSkinValue& skinvalue, int curchoose) {
    data = &skinvalue;
    curidx = idx;
    SpriteControl::ShowIcon(*img_icon, skinvalue.icon);
    // Goes first, because UpdateChoose reads the bulletState that this refreshes.
    UpdateUnlock();
    UpdateChoose(curchoose == skinvalue.id, false);
}

void SkinBulletItem::UpdateUnlock() {
    bulletState = PlayerData::instance().SkinIsUnlock_Bullet(data->id);
    const bool owned = bulletState.isUnlock_Skin;
    obj_unlock->SetActive(owned);
    obj_lock->SetActive(!owned);
    obj_effect->SetActive(owned && bulletState.isUnlock_Effect);
    img_icon->color = owned ? kWhite : Color(0, 0, 0, 1);
}

void SkinBulletItem::UpdateChoose(bool state, bool light) {
    // A locked cell that is chosen without light shows neither object: the cover goes and no frame
    // comes.
    const bool framed = light || bulletState.isUnlock_Skin;
    obj_choose_lock->SetActive(!framed && !state);
    obj_choose_unlock->SetActive(framed && state);
}

void SkinBulletItem::UpdateRandom(bool state) {
    obj_choose_lock->SetActive(true);
    obj_choose_unlock->SetActive(state);
}

void SkinBulletItem::OnClicked() {
    UpdateChoose(true, false);
    eventChooseSkin(curidx, data);
}

}  // namespace gr
