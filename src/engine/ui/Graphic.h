#pragma once

#include <memory>

#include "engine/ui/UiElement.h"

namespace gr {

class Material;

/// Something drawn in a UI rectangle. Switch the component off to hide it alone.
class Graphic : public UiElement {
public:
    Color color = kWhite;
    /// Whether it stops touches, even when fully clear. A control needs no such graphic: it takes those in its own
    /// rectangle.
    bool touchable = false;
    /// Null for the shared one, which lets graphics be drawn together. See Shader/UI for what a shader is given.
    std::shared_ptr<Material> material;

    bool TakesTouch(Vec2 point) const override { return touchable && bounds().Contains(point); }
};

}  // namespace gr
