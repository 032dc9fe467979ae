#pragma once

#include "engine/render/Renderer.h"

namespace gr {

class UiBatch;
struct UiState;

/// Shows the graphics below its object in the 3D world, flat in the plane z = 0. They take no touches.
class WorldCanvas : public Renderer {
public:
    void Draw(Painter& painter) override;
    bool drawsDescendants() const override { return true; }

private:
    static void DrawTree(SceneObject& object, UiState state, UiBatch& batch);
};

}  // namespace gr
