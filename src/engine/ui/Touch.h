#pragma once

#include "engine/core/Math.h"

// Interfaces for components that deal with touches. A touch lands on the topmost element that takes it; each kind of
// message then goes to the nearest object, that one or above, with a component that handles the kind.
namespace gr {

class Camera;

/// Its positions are screen points: pixels from the bottom left.
struct Touch {
    int pointer = 0;
    Vec2 position;
    Vec2 pressPosition;
};

class PressHandler {
public:
    virtual void OnPointerDown(const Touch& /*touch*/) {}
    /// Follows every OnPointerDown while the component runs: when the finger lifts, anywhere, or starts a drag.
    virtual void OnPointerUp(const Touch& /*touch*/) {}
    /// After OnPointerUp, if the finger lifted on the object that it pressed.
    virtual void OnPointerClick(const Touch& /*touch*/) {}

protected:
    ~PressHandler() = default;
};

/// One finger at a time drags an object.
class DragHandler {
public:
    virtual void OnBeginDrag(const Touch& /*touch*/) {}
    virtual void OnDrag(const Touch& /*touch*/) {}
    virtual void OnEndDrag(const Touch& /*touch*/) {}

protected:
    ~DragHandler() = default;
};

/// Lets touches pass through its object at some points of the screen.
class TouchFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* camera) const = 0;

protected:
    ~TouchFilter() = default;
};

}  // namespace gr
