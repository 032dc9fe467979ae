#pragma once

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"

namespace gr {

/// Sphere: outward from the middle. Circle: in the x-y plane, outward. Cone: from a circle, along +z. Box: a unit cube,
/// along +z. Mesh: from its surface, along the normal.
BOOST_DEFINE_ENUM_CLASS(EmitFrom, Sphere, Circle, Cone, Box, Mesh)

/// Where particles begin and which way they set out, in the space of their system's object.
struct EmissionShape {
    struct Start {
        Vec3 position;
        Vec3 direction;
    };

    EmitFrom from = EmitFrom::Sphere;
    /// The range of the distance from the middle.
    Vec2 radius;
    /// Degrees between a cone's axis and its side.
    float angle = 20;
    std::shared_ptr<Mesh> mesh;
    Vec3 scale{1};
    /// 0 to 1: how far the direction is given up for a random one.
    float scatter = 0;

    Start Sample(RandomStream& random) const;
};

}  // namespace gr
