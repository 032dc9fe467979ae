#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Touch.h"
#include "engine/ui/UiElement.h"

namespace gr {

class ScrollBar;

/// Lets a finger drag `content` inside this object's rectangle. Dragged past an end it resists and springs back; let
/// go, it coasts. Content smaller than the view keeps to the top left. Add a Mask to cut it off.
class ScrollView : public UiElement, public DragHandler {
public:
    /// A child.
    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    /// Without it, the content is left where the finger lifts, even past an end: for a pager that moves it from there.
    bool inertia = true;
    /// Content that is lower than the view rests in its middle instead of at its top.
    bool centred = false;
    Ref<ScrollBar> verticalBar;

    /// 0 to 1 on each axis, from the left and from the bottom.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    Rect TouchArea() const override { return bounds(); }
    void OnBeginDrag(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnEndDrag(const Touch& touch) override;

protected:
    void OnWake() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnBarMoved(float value);
    void SetPosition(int axis, float position);
    void Coast(float seconds);
    /// The local positions that the content may rest at.
    Rect Range() const;
    Vec2 position() const { return content->localPosition(); }
    void MoveTo(Vec2 position);

    /// Units a second.
    Vec2 velocity_{0};
    Vec2 lastPosition_{0};
    /// From the finger to the content's position.
    Vec2 grip_{0};
    bool dragging_ = false;
    bool movingBar_ = false;
};

}  // namespace gr
