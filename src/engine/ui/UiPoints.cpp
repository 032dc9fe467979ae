/*
 * Converts between screen pixels and the UI's plane, whose origin is the middle of the screen.
 */
#include "engine/ui/UiPoints.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace gr {

Vec3 ScreenToUiWorld(Vec2 screenPoint) {
    const UiSystem& ui = UiSystem::Get();
    // At 2 pixels to a unit, pixel (0, 0) of a 1152 x 2048 screen is (-288, -512).
    return {(screenPoint - ui.screenSize() / 2.0f) / ui.pixelsPerUnit(), 0};
}

Vec2 UiWorldToScreen(Vec3 worldPoint) {
    const UiSystem& ui = UiSystem::Get();
    return Vec2(worldPoint) * ui.pixelsPerUnit() + ui.screenSize() / 2.0f;
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    return object.ToLocal(ScreenToUiWorld(screenPoint));
}

bool ContainsScreenPoint(const SceneObject& object, Vec2 screenPoint) {
    return object.rect() && !object.collapsed() && object.rect()->bounds().Contains(ScreenToLocal(object, screenPoint));
}

Rect Intersection(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give a minimum above the maximum, which IsEmpty reports.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace gr
