/*
 * Narrows the inherited clip to the mask's rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiPoints.h"

namespace gr {

DESCRIBE(Mask, UiElement);

Rect Mask::ClipRect() const {
    UiState state;
    // Begins with the unbounded default clip. Walking upwards gives the same result as walking
    // down, since intersections can be taken in any order.
    for (const SceneObject* each = &object(); each; each = each->parent())
        if (const Mask* mask = each->Get<Mask>(); mask && mask->enabled()) mask->Mask::Affect(state);
    return state.clip;
}

void Mask::Affect(UiState& state) const {
    if (const UiRect* rect = object().rect()) state.clip = Intersection(state.clip, rect->worldBounds());
}

}  // namespace gr
