#pragma once

#include "engine/core/reflect/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace gr {

/// From the left, from the bottom, or clockwise from the top.
BOOST_DEFINE_ENUM_CLASS(ImageFill, Horizontal, Vertical, Radial)

/// A tinted sprite stretched over its rectangle, or a plain colour when it has none.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    /// Units at the sprite's left, bottom, right and top that are not stretched. They shrink together in a rectangle
    /// too small for them.
    Vec4 border{0};
    /// Units drawn beyond the rectangle on each side, for a sprite with a glow around its shape.
    float outset = 0;
    /// Fits the sprite inside the rectangle without distorting it.
    bool preserveAspect = false;
    ImageFill fill = ImageFill::Horizontal;
    /// The part that is drawn, 0 to 1.
    float fillAmount = 1;

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Draw(UiBatch& batch) override;
};

}  // namespace gr
