/*
 * Fills a cell with a skin's row and index, and spawns the row's model under effparent, enlarged a
 * hundredfold and put on the UI layer.
 */
#include "menus/skins/SkinBatteryItem.h"

#include "data/tables/BatteryConfig.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "shell/CommonFunc.h"

namespace gr {

DESCRIBE(SkinBatteryItem, Component, effparent, obj_use, curidx, IsUse, OnClicked);

void SkinBatteryItem::SetValue(int idx, const BatterySkinValue& value) {
    data = &value;
    curidx = idx;
    if (model_) return;
    model_ = Scene::Spawn("effect/" + value.res, effparent.get());
    // With model_ still null, the next SetValue tries again.
    if (!model_) return;
    model_->SetLocalScale(Vec3(100));
    CommonFunc::SetLayer(*model_, LayerByName("UI"));
}

}  // namespace gr
