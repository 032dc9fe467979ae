#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

/// Slides a texture of its object's renderer.
class ScrollingUVs : public Component {
public:
    /// Texture widths and heights a second.
    Vec2 uvAnimationRate{1, 0};
    std::string textureName = "_MainTex";

private:
    void OnLateUpdate() override;

    Vec2 uvOffset;
};

}  // namespace gr
