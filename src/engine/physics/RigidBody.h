#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace gr {

/// Moves its object in a straight line, as the ball that the object's SphereCollider describes. There is no gravity and
/// no drag, and bodies pass through one another. Setting the object's position puts the body there.
class RigidBody : public Component {
public:
    /// World units a second.
    Vec3 velocity;
    /// A kinematic body is not moved and touches nothing.
    bool kinematic = false;
    /// The share of its speed towards a solid that it gets back.
    float bounciness = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    /// Takes over the object's position if anyone else has changed it.
    void Adopt();
    void Show(Vec3 position);

    // At the last two fixed steps. The object is drawn between them.
    Vec3 previous_;
    Vec3 current_;
    /// The object's local position as last set from here.
    std::optional<Vec3> shown_;
    std::vector<Ref<Collider>> touching_;
};

}  // namespace gr
