#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Control.h"

namespace gr {

/// A value chosen along its rectangle from left to right. Not interactable, with `lockedAlpha` 1, it is a progress bar.
class Slider : public Control, public DragHandler {
public:
    BoundEvent<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    /// Their horizontal anchors are set: the fill's from the left edge to the value, the handle's at the value.
    Ref<SceneObject> fill;
    Ref<SceneObject> handle;

    float Value() const { return value; }
    /// Holds it to the range, and raises `onValueChanged` if that is a change.
    void SetValue(float newValue);

    std::vector<std::string> HandlerNames() const override { return onValueChanged.HandlerNames(); }
    void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;

protected:
    void OnEnable() override { ShowValue(); }

private:
    DESCRIBED
    void ShowValue();

    float value = 0;
};

}  // namespace gr
