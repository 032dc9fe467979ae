#pragma once

#include "engine/core/reflect/Enum.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace gr {

BOOST_DEFINE_ENUM_CLASS(EnclosedMeshType, None, Left, Right, Left_Right)

/// One piece of a band of glass: a segment, or a part of an end cap. It is never drawn; it stands where it belongs for
/// as long as it takes to merge the band.
class CreateMeshSegment : public Component {
public:
    /// The widths of the outer and the inner edge, the radial height and the depth.
    float shape_X_Top = 0;
    float shape_X_Btm = 0;
    float shape_Y = 0;
    float shape_Z = 0;
    EnclosedMeshType createFullyEnclosedMesh = EnclosedMeshType::None;

    /// Refilled by every build; it keeps its memory.
    MeshData mesh;

    void CreateSegment();
};

}  // namespace gr
