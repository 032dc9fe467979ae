/*
 * Builds one piece's mesh from the component's shape fields. Only Left_Right closes the sides;
 * Left or Right alone gives the same open piece as None.
 */
#include "stage/mesh/CreateMeshSegment.h"

#include "engine/core/reflect/Describe.h"
#include "stage/mesh/SegmentGeometry.h"

namespace gr {

DESCRIBE(CreateMeshSegment, Component, shape_X_Top, shape_X_Btm, shape_Y, shape_Z, createFullyEnclosedMesh);

void CreateMeshSegment::CreateSegment() {
    BuildSegment(mesh,
                 {shape_X_Top, shape_X_Btm, shape_Y, shape_Z, createFullyEnclosedMesh == EnclosedMeshType::Left_Right});
    mesh.RecalculateNormals();
}

}  // namespace gr
