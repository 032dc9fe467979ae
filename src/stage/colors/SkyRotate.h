#pragma once

#include "engine/scene/Component.h"

namespace gr {

/// Turns the sky of its own object by one degree a second.
class SkyRotate : public Component {
    void OnUpdate() override;

    float angle_ = 0;
};

}  // namespace gr
