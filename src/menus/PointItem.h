#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

/// One dot under a row of pages.
class PointItem : public Component {
public:
    Ref<SceneObject> obj_lock;
    Ref<SceneObject> obj_unlock;
    Ref<SceneObject> obj_choose;
    bool IsUnlock = false;

    void SetIsUnlock(bool unlocked);
    void SetIsChoose(bool chosen) { obj_choose->SetActive(chosen); }
};

using LevelPointItem = PointItem;

}  // namespace gr
