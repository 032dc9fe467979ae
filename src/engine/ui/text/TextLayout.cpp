/*
 * Breaks a rich text into lines, shrinks it until it fits and places its glyphs in the box. Set
 * parses the characters once, then repeats BreakLines at smaller scales; Place runs last, on the
 * lines of the final scale. Both measure through Advance, so they must be given the same style and
 * scale, or the glyphs would not match the widths the lines were broken by.
 */
#include "engine/ui/text/TextLayout.h"

namespace gr {
namespace {

/// Ems from the middle of a line down to its baseline: half the height of a capital.
constexpr float kBaselineDrop = 0.35f;
/// Units by which a text may exceed its box and still count as fitting.
constexpr float kSlack = 0.5f;

bool IsIdeographic(char32_t code) {
    return code >= 0x2E80;
}

// A space counts as closing, so a break falls after it and never before it; AddLine then trims it
// from the line's end.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U" ,.!?:;)]%，。、！？：；）】》」”’…";
    constexpr std::u32string_view kOpening = U"([（【《「“‘￥";
    if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
    return before == U' ' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

std::string_view TextLayout::Set(std::string_view text, const TextStyle& style) {
    const std::string_view problem = ParseRichText(text, style.size, characters_);
    // Without characters no line is made, so the font is not touched again.
    if (!style.font) characters_.clear();

    // Shrinks in steps of one unit: from 24 with a minimum of 22 it tries 24, 23 and 22. The scale
    // applies to every character, so tagged sizes keep their proportion to the rest.
    float size = style.size;
    const auto scale = [&] { return size / style.size; };
    while ((overflows_ = !BreakLines(style, scale())) && style.minSize > 0 && size > style.minSize) size -= 1;
    Place(style, scale());
    return problem;
}

float TextLayout::Advance(size_t index, const TextStyle& style, float scale) const {
    const RichCharacter& character = characters_[index];
    if (character.code < U' ') return 0;
    return (style.font->Find(character.code).advance + style.letterSpacing) * character.size * scale;
}

void TextLayout::AddLine(size_t begin, size_t end, const TextStyle& style, float scale) {
    while (end > begin && characters_[end - 1].code == U' ') --end;
    // An empty line has no character to take its height from, so it gets the style's size.
    Line line{begin, end, 0, begin == end ? style.size * scale : 0};
    for (size_t i = begin; i < end; ++i) {
        line.width += Advance(i, style, scale);
        line.size = std::max(line.size, characters_[i].size * scale);
    }
    // Letter spacing belongs between characters, so the one after the last is taken off again.
    if (begin < end) line.width -= style.letterSpacing * characters_[end - 1].size * scale;
    lines_.push_back(line);
}

bool TextLayout::BreakLines(const TextStyle& style, float scale) {
    lines_.clear();
    if (characters_.empty()) return true;

    bool wordsWhole = true;
    size_t begin = 0;
    // Needs no reset at a new line: a break from an earlier line is never beyond the new `begin`,
    // and so is not used.
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < characters_.size();) {
        const char32_t code = characters_[i].code;
        if (i > begin && MayBreakBetween(characters_[i - 1].code, code)) lastBreak = i;
        width += Advance(i, style, scale);
        if (code == U'\n') {
            // The newline is stepped over and belongs to no line. One at the very end still leaves
            // an empty last line.
            AddLine(begin, i++, style, scale);
        } else if (style.wrap && code != U' ' && i > begin && width > style.box.x + kSlack) {
            // With characters 10 wide and a box of 40, "ab cd" overflows at "d". It goes back to
            // "c", the last break, and measures it again on the next line. A word with no break is
            // cut here instead, which counts as not fitting, so that Set tries a smaller size
            // first. As `i` is past `begin`, each line takes at least one character.
            if (lastBreak > begin)
                i = lastBreak;
            else
                wordsWhole = false;
            AddLine(begin, i, style, scale);
        } else {
            ++i;
            continue;
        }
        begin = i;
        width = 0;
    }
    AddLine(begin, characters_.size(), style, scale);

    // The gap above the first line and below the last holds no ink.
    const float leading = (style.lineHeight - 1) * (lines_.front().size + lines_.back().size) / 2;
    return wordsWhole && Height(style) - leading <= style.box.y + kSlack &&
           std::ranges::all_of(lines_, [&](const Line& line) { return line.width <= style.box.x + kSlack; });
}

float TextLayout::Height(const TextStyle& style) const {
    float height = 0;
    for (const Line& line : lines_) height += line.size * style.lineHeight;
    return height;
}

void TextLayout::Place(const TextStyle& style, float scale) {
    const int align = static_cast<int>(style.align);
    // Relies on the order of TextAlign, three to a row from the top: Right is 5, so row 1 and
    // column 2, which gives the anchor (1, 0.5).
    const int row = align / 3;
    const Vec2 anchor(static_cast<float>(align % 3) / 2, 1 - static_cast<float>(row) / 2);

    // Laid out downwards from y = 0, and then moved into place.
    glyphs_.clear();
    float top = 0, widest = 0;
    // Both start at the opposite end of the block, so that the first glyph's ink replaces them.
    float inkTop = -Height(style), inkBottom = 0;
    for (const Line& line : lines_) {
        // All sizes in a line share one baseline, set by the largest: at size 20 and line height
        // 1.25 it lies 12.5 + 7 below the line's top.
        Vec2 pen((style.box.x - line.width) * anchor.x, top - line.size * (style.lineHeight / 2 + kBaselineDrop));
        for (size_t i = line.begin; i < line.end; ++i) {
            if (const RichCharacter& character = characters_[i]; character.code > U' ') {
                const Font::Glyph& glyph = style.font->Find(character.code);
                const float size = character.size * scale;
                glyphs_.push_back({&glyph, pen, size, character.color});
                inkTop = std::max(inkTop, pen.y + glyph.top * size);
                inkBottom = std::min(inkBottom, pen.y + glyph.bottom * size);
            }
            // Spaces get no glyph but still move the pen.
            pen.x += Advance(i, style, scale);
        }
        top -= line.size * style.lineHeight;
        widest = std::max(widest, line.width);
    }

    const bool byInk = style.alignByGeometry && !glyphs_.empty();
    // Brings the anchor's point of the block onto that of the box. The lines reach from `top`, now
    // negative, up to 0: centered in a box 100 high, a block of 60 rises by 50 + 30 and spans 20
    // to 80.
    const float rise = style.box.y * anchor.y - (byInk ? Lerp(inkBottom, inkTop, anchor.y) : top * (1 - anchor.y));
    for (Placed& placed : glyphs_) placed.pen.y += rise;
    const float left = (style.box.x - widest) * anchor.x;
    // Built from the line boxes even when the ink was aligned.
    extent_ = {{left, top + rise}, {left + widest, rise}};
}

}  // namespace gr
