#pragma once

#include "engine/render/MeshRenderer.h"

namespace gr {

/// Draws a slab of glass, built of many flat pieces with a ridge toward -z, as one smooth surface. Corners that lie
/// close together become one, which drops the narrow chamfers and most of the vertices; the mesh itself stays as it is.
class SlabRenderer : public MeshRenderer {
public:
    void Draw(Painter& painter) override;

private:
    Mesh rounded_;
    uint64_t roundedFrom_ = 0;
};

/// Fills `rounded` with the welded triangles of `source` and smooth normals. Its texture coordinates are what the glass
/// shaders find the outline by: u is 0 on the ridge and 1 elsewhere, v the depth of the wall behind the vertex.
void RoundSlab(const MeshData& source, MeshData& rounded);

}  // namespace gr
