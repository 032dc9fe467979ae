#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

/// Turns its object about its own axes by `vec3` times `speed` degrees a second.
class SceneWindmill : public Component {
public:
    float speed = 0;
    Vec3 vec3{0, 0, 1};

private:
    void OnUpdate() override;
};

}  // namespace gr
