#pragma once

#include "engine/core/reflect/Enum.h"

namespace gr {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack,
                        InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

/// Maps 0..1 along the curve. The ends are exact; Back and Elastic overshoot in between.
float Eased(Ease ease, float t);

}  // namespace gr
