#include "engine/ui/Canvas.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/CanvasRenderer.h"

namespace gr {

DESCRIBE(Canvas, UiElement, camera, overrideSorting, sortingOrder);

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* outer = object.parent() ? RootOf(*object.parent()) : nullptr;
    return outer ? outer : object.Get<Canvas>();
}

Vec2 Canvas::SizeFor(Vec2 screen) {
    const bool widthFits = screen.x * kReferenceSize.y <= screen.y * kReferenceSize.x;
    return widthFits ? Vec2(kReferenceSize.x, kReferenceSize.x * screen.y / screen.x)
                     : Vec2(kReferenceSize.y * screen.x / screen.y, kReferenceSize.y);
}

void Canvas::Affect(UiState& state) const {
    if (overrideSorting) state.order = sortingOrder;
}

void Canvas::FitToScreen() {
    const Vec2 size = UiSystem::Get().canvasSize();
    object().EnsureRect().SetSize(size);
    if (camera) camera->orthographicSize = size.y / 2;
}

void Canvas::OnEnable() {
    // A branch that is cloned on its own and then put under its parent is a root in between, but has no camera.
    const bool isRoot = camera && RootOf(object()) == this;
    UiSystem::Get().SetRoot(*this, isRoot);
    if (isRoot) object().GetOrAdd<CanvasRenderer>().sortingOrder = sortingOrder;
}

}  // namespace gr
