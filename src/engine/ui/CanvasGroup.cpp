/*
 * Folds a group's alpha and touch switch into the state that its branch inherits.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(CanvasGroup, UiElement, alpha, interactable, takesTouches);

void CanvasGroup::Affect(UiState& state) const {
    state.alpha *= Clamp01(alpha);
    state.takesTouches &= takesTouches;
}

}  // namespace gr
