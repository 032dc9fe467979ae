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

/// Fills `rounded` with the welded triangles of `source` and smooth normals. Its texture coordinates tell the glass
/// shaders where the edges are: u is 0 on the ridge, 1 at the front's edge and 2 at the back; v is the depth behind.
void RoundSlab(const MeshData& source, MeshData& rounded);

}  // namespace gr
