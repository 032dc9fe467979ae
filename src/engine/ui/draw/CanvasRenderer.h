#pragma once

#include "engine/render/Renderer.h"

namespace gr {

/// Draws the root canvas on its object, which adds it: the graphics, and the meshes and particles among them.
class CanvasRenderer : public Renderer {
public:
    void Draw(Painter& painter) override;
    bool drawsDescendants() const override { return true; }
};

}  // namespace gr
