#pragma once

#include "engine/core/Math.h"

// Between screen points (pixels from the bottom left) and the UI. They agree with the UI camera's own conversions.
namespace gr {

class SceneObject;

/// The point of the UI's plane under a pixel.
Vec3 ScreenToUiWorld(Vec2 screenPoint);
Vec2 UiWorldToScreen(Vec3 worldPoint);
/// The same point in the local space of a UI object, as its children's local positions are.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
bool ContainsScreenPoint(const SceneObject& object, Vec2 screenPoint);

Rect Intersection(const Rect& a, const Rect& b);
inline bool IsEmpty(const Rect& rect) {
    return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y;
}

}  // namespace gr
