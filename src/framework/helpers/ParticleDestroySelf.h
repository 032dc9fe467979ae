#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

/// Removes an effect after `time` seconds, or as soon as it is hidden.
class ParticleDestroySelf : public Component {
public:
    float time = 1;

    void DestroySelf() { object().Destroy(); }

private:
    void OnStart() override { CallAfter("DestroySelf", time); }
    void OnDisable() override { DestroySelf(); }
};

}  // namespace gr
