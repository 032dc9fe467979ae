#pragma once

#include "engine/core/Math.h"

// Between the screen (pixels from the top left) and the UI. They agree with the UI camera's own conversions.
namespace gr {

class SceneObject;

/// The point of the UI's plane under a pixel.
Vec3 ScreenToUiWorld(Vec2 screenPoint);
Vec2 UiWorldToScreen(Vec3 worldPoint);
/// The same point in the local space of a UI object, as its children's local positions are.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
bool ContainsScreenPoint(const SceneObject& object, Vec2 screenPoint);

/// The pixels that a rectangle of the UI's plane covers.
Rect UiWorldToScreen(const Rect& worldRect);

Rect Intersection(const Rect& a, const Rect& b);
inline bool IsEmpty(const Rect& rect) {
    return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y;
}

}  // namespace gr
