#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/reflect/Enum.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace gr {

BOOST_DEFINE_ENUM_CLASS(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// All that decides where the glyphs of a text go. Lengths are canvas units.
struct TextStyle {
    Font* font = nullptr;
    Vec2 box{0};
    float size = 24;
    /// The size that the text may shrink to in order to fit; 0 for none.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    /// Aligns the ink itself vertically, not the lines' boxes.
    bool alignByGeometry = false;
    /// In ems.
    float lineHeight = 1.25f;
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

/// The glyphs of a rich text, broken into lines and aligned in a box whose bottom left corner is the origin. Latin
/// wraps at spaces and Chinese anywhere but before closing punctuation. Setting it again reuses its memory.
class TextLayout {
public:
    struct Placed {
        const Font::Glyph* glyph;
        /// On the baseline.
        Vec2 pen;
        float size;
        std::optional<Color> color;
    };

    /// Returns what is wrong with the text, or nothing.
    std::string_view Set(std::string_view text, const TextStyle& style);

    const std::vector<Placed>& glyphs() const { return glyphs_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    /// Around all the lines.
    Rect extent() const { return extent_; }
    bool overflows() const { return overflows_; }

private:
    struct Line {
        size_t begin;
        size_t end;
        float width;
        float size;
    };

    /// Returns whether the lines fit the box with no word cut in two.
    bool BreakLines(const TextStyle& style, float scale);
    void AddLine(size_t begin, size_t end, const TextStyle& style, float scale);
    void Place(const TextStyle& style, float scale);
    float Height(const TextStyle& style) const;
    float Advance(size_t index, const TextStyle& style, float scale) const;

    std::vector<RichCharacter> characters_;
    std::vector<Line> lines_;
    std::vector<Placed> glyphs_;
    Rect extent_;
    bool overflows_ = false;
};

}  // namespace gr
