#include "engine/ui/UiElement.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(UiElement, Component);

Rect UiElement::bounds() const {
    const UiRect* rect = object().rect();
    return rect ? rect->bounds() : Rect();
}

}  // namespace gr
