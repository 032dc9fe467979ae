#pragma once

#include "engine/render/MeshRenderer.h"

namespace gr {

/// Draws a mesh of many flat pieces as one smooth surface: corners that lie close together become one, and the shading
/// runs round the edges. The mesh itself stays as it is, and far fewer vertices are drawn.
class RoundedMeshRenderer : public MeshRenderer {
public:
    /// Corners no farther apart than this become one.
    float weldDistance = 0.01f;

    void Draw(Painter& painter) override;

private:
    Mesh rounded_;
    uint64_t roundedFrom_ = 0;
};

/// Fills `rounded` with the positions and triangles of `source`, welded, and with smooth normals. Of corners that become
/// one the first stays; a triangle that loses a corner goes.
void Weld(const MeshData& source, float distance, MeshData& rounded);

}  // namespace gr
