#pragma once

#include "engine/core/reflect/Enum.h"

namespace gr {

BOOST_DEFINE_ENUM_CLASS(ShapeTypeEnum, Circle, Polygon, Polyhedron)

/// Plain; fading out and in; cycling through unbreakable, normal and bullet; carrying a nested level.
BOOST_DEFINE_ENUM_CLASS(ArcTypeEnum, Nomal, Alpha, Color, Level)

enum class CenterTypeEnum { Sphere = 0, Triangular = 3, Cube = 6, Octahedron = 8, Dodecahedron = 12, Icosahedron = 20 };
BOOST_DESCRIBE_ENUM(CenterTypeEnum, Sphere, Triangular, Cube, Octahedron, Dodecahedron, Icosahedron)

/// The combo words.
BOOST_DEFINE_ENUM_CLASS(HitType, None, Good, Cool, Perfect)

/// The prop that a ball carries.
BOOST_DEFINE_ENUM_CLASS(PropBreakType, None, Arc, Cricle, Continuous)

/// What a prop cube gives.
BOOST_DEFINE_ENUM_CLASS(CubePropType, Gold, Bullet, PropReplace)

}  // namespace gr
