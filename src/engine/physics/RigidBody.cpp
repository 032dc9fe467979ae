/*
 * Keeps a body listed in Physics while enabled, and tells positions set by Show from those set
 * elsewhere.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/reflect/Describe.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(RigidBody, Component, velocity, kinematic, bounciness);

void RigidBody::OnEnable() {
    shown_.reset();
    touching_.clear();
    Physics::Get().bodies_.push_back(this);
}

void RigidBody::OnDisable() {
    std::erase(Physics::Get().bodies_, this);
}

void RigidBody::Adopt() {
    // An empty `shown_` differs from every position, so the first call after enabling always takes
    // the object's.
    if (shown_ != object().localPosition()) previous_ = current_ = object().position();
}

void RigidBody::Show(Vec3 position) {
    object().SetPosition(position);
    shown_ = object().localPosition();
}

}  // namespace gr
