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
    /// Units by which a touchable one's touch area exceeds what it covers on each side: a caption or a price close to
    /// its button closes the gap between them.
    Vec2 touchMargin{0};
    /// Null for the shared one, which lets graphics be drawn together. See Shader/UI for what a shader is given.
    std::shared_ptr<Material> material;

    Rect TouchArea() const override { return touchable ? Reach(bounds()) : Rect{}; }

protected:
    /// `area` with the margin around it; none around an area of no size.
    Rect Reach(const Rect& area) const {
        if (area.min.x >= area.max.x || area.min.y >= area.max.y) return {};
        return {area.min - touchMargin, area.max + touchMargin};
    }
};

}  // namespace gr
