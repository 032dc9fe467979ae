#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace gr {

/// Rich text (see RichText.h) in a rectangle. It is laid out only when it is drawn or measured after a change. What
/// does not fit is drawn all the same.
class Text : public Graphic {
public:
    /// A second, wider or softer copy under the glyphs: an outline, a glow or a drop shadow. Lengths are units.
    struct Shadow {
        Color color{0};
        Vec2 offset{0};
        float spread = 0;
        float blur = 0;
    };

    std::string text;
    /// Null for the default font.
    std::shared_ptr<Font> font;
    int fontSize = 24;
    /// Above 0, the text shrinks as far as this size to fit its rectangle.
    int minFontSize = 0;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool alignByGeometry = false;
    /// In ems.
    float lineHeight = 1.25f;
    float letterSpacing = 0;
    Shadow shadow;

    /// Shows a whole number in decimal.
    void SetNumber(int64_t number);

    /// What the lines cover, in the object's local space.
    Rect Extent();
    bool Overflows() { return Layout().overflows(); }
    /// The characters that the font cannot show.
    std::string MissingGlyphs();

    void Draw(UiBatch& batch) override;
    /// A touchable text takes the touches on its lines and its margin, not on the empty part of its rectangle.
    Rect TouchArea() const override;

private:
    Font* ActiveFont();
    const TextLayout& Layout();

    TextLayout layout_;
    std::string laidOutText_;
    TextStyle laidOutStyle_;
};

}  // namespace gr
