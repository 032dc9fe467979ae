/*
 * Keeps the running colliders in the list that Physics sweeps, and hands a Sweep their shapes in
 * world space. Spheres and boxes ignore `near`, since Physics has compared their bounds with it
 * before calling Meet; a mesh uses it again to pick triangles.
 */
#include "engine/physics/Collider.h"

#include <glm/gtx/component_wise.hpp>

#include "engine/core/reflect/Describe.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Sweep.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(Collider, Component, trigger);
DESCRIBE(SphereCollider, Collider, radius);
DESCRIBE(BoxCollider, Collider, size);
DESCRIBE(MeshCollider, Collider, mesh);

void Collider::OnEnable() {
    // Forgets the placement from before it was switched off, so that FindMeetings does not take
    // the difference for a move.
    lastStep_ = -1;
    Physics::Get().colliders_.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Physics::Get().colliders_, this);
}

float SphereCollider::worldRadius() const {
    return radius * glm::compMax(glm::abs(object().worldScale()));
}

void SphereCollider::Meet(Sweep& sweep, const Bounds&) const {
    sweep.MeetSphere(object().position(), worldRadius());
}

void BoxCollider::Meet(Sweep& sweep, const Bounds&) const {
    sweep.MeetBox(object().position(), object().rotation(), glm::abs(size * object().worldScale()));
}

void MeshCollider::Meet(Sweep& sweep, const Bounds& near) const {
    if (!mesh) return;
    const std::vector<Vec3>& points = mesh->positions();
    const std::vector<uint32_t>& indices = mesh->indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        // The test runs in local space, so triangles far from the path are dropped before their
        // corners are transformed.
        if (Overlap(near, {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}))
            sweep.MeetTriangle(object().ToWorld(a), object().ToWorld(b), object().ToWorld(c));
    }
}

}  // namespace gr
