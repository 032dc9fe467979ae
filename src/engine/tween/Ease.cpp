/*
 * Picks a glm easing function from a table indexed by the enum's value, so the table must keep the
 * enum's order; the assertion checks only the count.
 */
#include "engine/tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace gr {

float Eased(Ease ease, float t) {
    using Curve = float (*)(const float&);
    using namespace glm;
    // clang-format off
    static constexpr Curve kCurves[] = {
        linearInterpolation,
        sineEaseIn,        sineEaseOut,        sineEaseInOut,
        quadraticEaseIn,   quadraticEaseOut,   quadraticEaseInOut,
        cubicEaseIn,       cubicEaseOut,       cubicEaseInOut,
        quarticEaseIn,     quarticEaseOut,     quarticEaseInOut,
        exponentialEaseIn, exponentialEaseOut, exponentialEaseInOut,
        backEaseIn,        backEaseOut,        backEaseInOut,
        elasticEaseIn,     elasticEaseOut,     elasticEaseInOut,
        bounceEaseIn,      bounceEaseOut,      bounceEaseInOut};
    // clang-format on
    static_assert(std::size(kCurves) == static_cast<size_t>(Ease::InOutBounce) + 1);

    // Written so that NaN gives 0 as well. Both ends bypass the curves, which makes them exact and
    // keeps values outside 0 to 1 away from glm.
    if (!(t > 0)) return 0;
    return t < 1 ? kCurves[static_cast<int>(ease)](t) : 1;
}

}  // namespace gr
