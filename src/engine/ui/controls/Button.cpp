/*
 * Counts the fingers on a button and works out how far it has sunk from the time of the last
 * change, so the animation needs no update of its own. The pointer methods go through SetFingers,
 * which raises the press and release events, and Affect turns the depth into a zoom.
 */
#include "engine/ui/controls/Button.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace gr {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;

}  // namespace

DESCRIBE(Button, Control, onClick, onPress, onRelease, onRefused, pressedScale);

std::vector<std::string> Button::HandlerNames() const {
    std::vector<std::string> names;
    for (const BoundEvent<>* event : {&onClick, &onPress, &onRelease})
        std::ranges::move(event->HandlerNames(), std::back_inserter(names));
    return names;
}

void Button::Affect(UiState& state) const {
    Control::Affect(state);
    if (const float sunk = Sunk(); sunk > 0)
        state.ZoomAbout(object().ToWorld(Vec3(bounds().center(), 0)), Lerp(1.0f, pressedScale, sunk));
}

float Button::Sunk() const {
    const auto elapsed = static_cast<float>(Clock::RealNow() - changeTime_);
    // Released from full depth, it is at 1 - 0.06 / 0.12 = 0.5 after 0.06 seconds.
    return Clamp01(sunkAtChange_ + (held() ? elapsed / kSinkSeconds : -elapsed / kRiseSeconds));
}

void Button::SetFingers(int fingers) {
    const bool wasHeld = held();
    // Even the shortest tap shows.
    sunkAtChange_ = wasHeld ? 1 : Sunk();
    // The depth above must be taken before this and fingers_ change, since Sunk reads both.
    changeTime_ = Clock::RealNow();
    fingers_ = fingers;
    if (held() != wasHeld) (wasHeld ? onRelease : onPress)();
}

void Button::OnPointerDown(const Touch&) {
    if (Usable()) SetFingers(fingers_ + 1);
}

void Button::OnPointerUp(const Touch&) {
    // Does not ask Usable, so a button locked while held is still released.
    if (held()) SetFingers(fingers_ - 1);
}

void Button::OnPointerClick(const Touch&) {
    if (Usable())
        onClick();
    else if (!interactable)
        onRefused();
}

void Button::OnDisable() {
    if (held()) SetFingers(0);
    sunkAtChange_ = 0;
}

}  // namespace gr
