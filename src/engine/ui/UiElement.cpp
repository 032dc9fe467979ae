/*
 * Supplies a component's rectangle and tests touches against its touch area.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(UiElement, Component);

Rect UiElement::bounds() const {
    const UiRect* rect = object().rect();
    return rect ? rect->bounds() : Rect();
}

bool UiElement::TakesTouch(Vec2 point) const {
    const Rect area = TouchArea();
    // An area without width or height is refused before Contains is asked about its edge.
    return area.min.x < area.max.x && area.min.y < area.max.y && area.Contains(point);
}

}  // namespace gr
