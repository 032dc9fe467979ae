#include "engine/ui/EaseIn.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(EaseIn, UiElement, seconds, delay, fromScale, fromOffset);

void EaseIn::OnEnable() {
    start_ = Clock::Now();
}

void EaseIn::Affect(UiState& state) const {
    const float elapsed = static_cast<float>(Clock::Now() - start_) - delay;
    if (elapsed >= seconds) return;
    const float left = elapsed > 0 ? std::pow(1 - elapsed / seconds, 3.0f) : 1;
    // Never quite clear: it takes touches from the start, so it counts as shown.
    state.alpha *= std::max(1 - left, 0.001f);
    state.shift += fromOffset * left * state.zoom;
    state.ZoomAbout(object().ToWorld(Vec3(bounds().center(), 0)), Lerp(1.0f, fromScale, left));
}

}  // namespace gr
