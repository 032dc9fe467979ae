/*
 * Decides whether a control may be used and how a locked one looks.
 */
#include "engine/ui/controls/Control.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace gr {

DESCRIBE(Control, UiElement, interactable, lockedAlpha, lockedBrightness, touchMargin);

bool Control::Usable() const {
    if (OnHold()) return false;
    // Starts at the control's own object; a disabled group does not count.
    for (const SceneObject* each = &object(); each; each = each->parent())
        if (const auto* group = each->Get<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return interactable;
}

void Control::HoldFor(double seconds) {
    // A new call replaces the earlier end, even with a sooner one.
    heldUntil_ = Clock::RealNow() + seconds;
}

bool Control::OnHold() const {
    return heldUntil_ > Clock::RealNow();
}

void Control::Affect(UiState& state) const {
    // Looks only at the control's own lock, not at the groups that Usable asks.
    if (interactable && !OnHold()) return;
    state.alpha *= lockedAlpha;
    state.brightness *= lockedBrightness;
}

}  // namespace gr
