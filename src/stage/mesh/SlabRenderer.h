#pragma once

#include "engine/render/MeshRenderer.h"

namespace gr {

/// A bar of glass that lies along a circle about the origin, with round ends, or touches it, with mitred ones.
struct Slab {
    /// Of its middle line.
    float radius = 1;
    /// Where its middle is, in degrees clockwise from +y.
    float angle = 0;
    /// Along the middle line, from tip to tip.
    float length = 1;
    float width = 0.15f;
    float depth = 0.15f;
    bool straight = false;
    /// How much farther out each end of a straight one reaches for a unit of width.
    float mitre = 0;

    bool operator==(const Slab&) const = default;
};

/// Draws slabs as flat ribbons, into which the second pass of a glass shader traces top, walls and glow. Their outlines
/// are smooth at any size, for a twentieth of the triangles of the solid. The mesh is that solid: it is drawn only
/// where there are no slabs, or the material is not glass.
class SlabRenderer : public MeshRenderer {
public:
    std::vector<Slab> slabs;

    void Draw(Painter& painter) override;

private:
    Mesh ribbons_;
    std::vector<Slab> builtFrom_;
};

/// Adds a ribbon of no width along the middle of a slab's top; the shader spreads it. Shader/Include/GlassSlab.glsl
/// says what the vertices hold.
void AddRibbon(MeshData& mesh, const Slab& slab);

}  // namespace gr
