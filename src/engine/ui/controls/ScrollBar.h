#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Control.h"

namespace gr {

/// An upright bar whose handle shows, and moves, the part of a list that is in view. Its value is 1 at the top and 0 at
/// the bottom.
class ScrollBar : public Control, public DragHandler {
public:
    BoundEvent<float> onValueChanged;
    /// A child, whose vertical anchors are set. It is hidden while all of the list is in view.
    Ref<SceneObject> handle;
    /// A child drawn along the whole bar, which shows where a touch moves the handle; hidden with the handle.
    Ref<SceneObject> track;

    float Value() const { return value_; }
    /// Raises `onValueChanged` if that is a change.
    void SetValue(float value);
    /// The fraction of the list that is in view.
    void SetVisiblePart(float part);

    std::vector<std::string> HandlerNames() const override { return onValueChanged.HandlerNames(); }
    void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;

private:
    void PlaceHandle();

    float value_ = 1;
    float part_ = 1;
};

}  // namespace gr
