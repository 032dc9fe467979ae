#include "engine/ui/controls/Control.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace gr {

DESCRIBE(Control, UiElement, interactable, lockedAlpha, lockedBrightness, touchMargin);

bool Control::Usable() const {
    for (const SceneObject* each = &object(); each; each = each->parent())
        if (const auto* group = each->Get<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return interactable;
}

void Control::Affect(UiState& state) const {
    if (interactable) return;
    state.alpha *= lockedAlpha;
    state.brightness *= lockedBrightness;
}

}  // namespace gr
