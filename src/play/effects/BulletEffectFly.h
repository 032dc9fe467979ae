#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace gr {

class ParticleSystem;

/// A light in the level's colour that swings over to a target and removes itself.
class BulletEffectFly : public Component {
public:
    std::vector<Ref<ParticleSystem>> effect;

    void MoveToTarget(Ref<SceneObject> target);
};

}  // namespace gr
