/*
 * Switches a dot between its locked and unlocked objects, so that one shows and the other is
 * hidden.
 */
#include "menus/PointItem.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(PointItem, Component, obj_lock, obj_unlock, obj_choose, IsUnlock, SetIsUnlock, SetIsChoose);

void PointItem::SetIsUnlock(bool unlocked) {
    IsUnlock = unlocked;
    obj_lock->SetActive(!unlocked);
    obj_unlock->SetActive(unlocked);
}

}  // namespace gr
