#pragma once

#include "engine/render/MeshRenderer.h"

namespace gr {

/// Draws a mesh that lies in its x-y plane, pushed along z like a rubber sheet. Lengths are in the mesh's units.
class DeformedMeshRenderer : public MeshRenderer {
public:
    /// How deep the middle sinks, and how far out it is still half as deep.
    float sag = 0;
    float sagRadius = 1;
    /// A ripple: its height, the radius that its crest has reached, and its width.
    float wave = 0;
    float waveRadius = 0;
    float waveWidth = 1;

    /// The push at a distance from the middle.
    float DepthAt(float radius) const;

    void Draw(Painter& painter) override;

private:
    Mesh deformed_;
    uint64_t deformedFrom_ = 0;
    std::array<float, 5> deformedWith_{};
};

}  // namespace gr
