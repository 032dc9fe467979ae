#pragma once

#include "engine/render/Mesh.h"

namespace gr {

/// Flat shapes lie in the x-y plane and face -z; round ones have z for their axis.
///
///     Quad        `size`, cut into `segments` by `rings` cells if those are given
///     Disc        from `innerRadius` to `radius` over `angle`; the texture lies flat over it
///     Band        the same, with u around it and v from the inside out
///     Sphere      `radius`
///     Torus       a tube `thickness` wide around `radius`; over an `angle` below 360 it has round ends
///     Lattice     strips `thickness` wide and `size` apart, inside `radius`; v runs across each
///     Cone        open, from `radius` at -`thickness` / 2 to `innerRadius` at +`thickness` / 2
///     Star        `segments` points at `radius` with notches at `innerRadius`, `thickness` deep in the middle
///     Tetrahedron to Icosahedron      with their corners at `radius`
///     Hull        the convex solid around `points`; both sides of them if they lie in a plane
BOOST_DEFINE_ENUM_CLASS(ShapeKind, Quad, Disc, Band, Sphere, Torus, Lattice, Cone, Star, Tetrahedron, Cube, Octahedron,
                        Dodecahedron, Icosahedron, Hull)

/// One part of a mesh asset, such as {"shape": "Torus", "radius": 1, "thickness": 0.1, "rotation": [90, 0, 0]}.
struct MeshShape {
    ShapeKind shape = ShapeKind::Quad;
    Vec2 size{1};
    float radius = 0.5f;
    float innerRadius = 0;
    float thickness = 0.1f;
    /// Degrees, clockwise from +y.
    float angle = 360;
    /// Steps around and across; 0 takes what suits the shape.
    int segments = 0;
    int rings = 0;
    /// The share of each face of a solid that is shaded as a rounded rim.
    float bevel = 0;
    std::vector<Vec3> points;

    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};
    Color color{1};

    MeshData Build() const;
};

}  // namespace gr
