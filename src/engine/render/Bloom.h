#pragma once

#include "engine/scene/Component.h"

namespace gr {

/// While enabled, the bright parts of what the camera on the same object draws glow.
class Bloom : public Component {
public:
    /// The brightness, 0 to 1, at which the glow begins.
    float threshold = 0.5f;
    float intensity = 1;
};

}  // namespace gr
