#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

struct BatterySkinValue;

/// A cell that shows a launcher skin's model among the UI. No screen has one at present.
class SkinBatteryItem : public Component {
public:
    static inline Event<int> eventChooseSkin;

    Ref<SceneObject> effparent;
    Ref<SceneObject> obj_use;
    const BatterySkinValue* data = nullptr;
    int curidx = 0;

    /// The model is that of the first skin that it is given.
    void SetValue(int idx, const BatterySkinValue& value);
    void IsUse() { obj_use->SetActive(false); }
    void OnClicked() { eventChooseSkin(curidx); }

private:
    Ref<SceneObject> model_;
};

}  // namespace gr
