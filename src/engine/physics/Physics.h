#pragma once

#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Sweep.h"
#include "engine/scene/Layers.h"

namespace gr {

struct RayHit {
    Collider* collider;
    /// Of the ray's tip, or the cast sphere's centre.
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Sweeps the rigid bodies against the colliders, and reports each touch once, when it begins, to both objects.
class Physics : public Service<Physics> {
public:
    /// Bodies stand still while this is set.
    bool paused = false;

    /// The nearest collider, triggers included, along a ray or the path of a sphere. Those of bodies are left out.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers = {},
                                         float radius = 0);

    void Step(float seconds);
    /// Puts the bodies' objects that fraction of the way from the step before the last to the last.
    void Interpolate(float fraction);

private:
    friend class Collider;
    friend class RigidBody;

    struct Meeting {
        Ref<Collider> collider;
        Sweep::Touch touch;
    };

    static std::optional<Sweep::Touch> Cast(const Collider& collider, Vec3 from, Vec3 to, float radius);
    void Move(RigidBody& body, float seconds);
    void FindMeetings(const RigidBody& body, float radius, Vec3 to);

    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    int64_t step_ = 0;

    // Scratch lists of one step.
    std::vector<Ref<RigidBody>> moving_;
    std::vector<Meeting> meetings_;
};

}  // namespace gr
