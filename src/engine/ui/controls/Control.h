#pragma once

#include <string>
#include <vector>

#include "engine/ui/Touch.h"
#include "engine/ui/UiElement.h"

namespace gr {

/// Something that the player works with a finger. It takes the touches in its rectangle, also while it is locked.
class Control : public UiElement, public PressHandler {
public:
    bool interactable = true;
    /// It is drawn this faint and this dark, with all below it, while it is not interactable.
    float lockedAlpha = 0.4f;
    float lockedBrightness = 1;
    /// Units by which the touch area exceeds the rectangle on each side.
    Vec2 touchMargin{0};

    /// Interactable, not on hold, like every canvas group above it.
    bool Usable() const;
    /// Locks it for `seconds` of real time, or until EndHold, and draws it as if it were not interactable: the request
    /// it sent is unanswered, and a second tap must not send another. It is not refused, only ignored.
    void HoldFor(double seconds);
    void EndHold() { heldUntil_ = 0; }
    bool OnHold() const;
    Rect TouchArea() const override { return {bounds().min - touchMargin, bounds().max + touchMargin}; }
    /// "Class.Method" of its handlers.
    virtual std::vector<std::string> HandlerNames() const = 0;

    void Affect(UiState& state) const override;

private:
    /// Real time.
    double heldUntil_ = 0;
};

}  // namespace gr
