#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace gr {

/// Draws a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    /// Tints an effect shader without a copy of the material.
    Color color{1};

    void Draw(Painter& painter) override;
    Vec3 sortingPoint() const override;
};

}  // namespace gr
