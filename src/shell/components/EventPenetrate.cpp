/*
 * Refuses a touch inside `target` and accepts it elsewhere; with no target set, the graphic takes
 * touches everywhere.
 */
#include "shell/components/EventPenetrate.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPoints.h"

namespace gr {

DESCRIBE(EventPenetrate, Component, target);

bool EventPenetrate::IsRaycastLocationValid(Vec2 screenPoint, const Camera*) const {
    return !target || !ContainsScreenPoint(target->object(), screenPoint);
}

}  // namespace gr
