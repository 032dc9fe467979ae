/*
 * Checks text in three stages: markup parsed into characters, characters laid out in a box, and
 * the Text component that does both for an object on screen. The markup tests call the parser
 * alone. The layout tests go through Lay, which gives each style the default font, so the line
 * breaks they expect depend on the widths of that font's glyphs. The last test changes a live
 * component and reads its extent again.
 */
#include "engine/ui/Text.h"

#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(RichText, SpansNestAndRestore) {
    std::vector<RichCharacter> read;
    EXPECT_EQ(ParseRichText("a<size=14>b<color=#FF0000>玻</color></size>c", 20, read), "");
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[1].size, 14);
    EXPECT_FALSE(read[1].color);
    EXPECT_EQ(read[2].code, U'玻');
    EXPECT_EQ(read[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(read[3].size, 20);
}

TEST(RichText, BadInputIsReportedAndStillReadable) {
    // Each row holds the input, the text that remains and whether a problem is reported. An
    // unknown tag is ordinary text and no problem, and a known tag with an unusable value stays
    // visible. A span left open still applies, yet is reported. Each malformed byte sequence
    // becomes one question mark, however many bytes it has.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"1 < 2 <b>", "1 < 2 <b>", false},
        {"<size=big>x", "<size=big>x", true},
        {"<size=1e9>x", "<size=1e9>x", true},
        {"<color=#12", "<color=#12", true},
        {"x</color>", "x</color>", true},
        {"<size=14>x", "x", true},
        {"a\xE7\x8E", "a?", true},
        {"\xC0\x80|\xED\xA0\x80|\xFF", "?|?|?", true},
    };
    for (const auto& [text, plain, bad] : cases) {
        std::vector<RichCharacter> read;
        EXPECT_EQ(!ParseRichText(text, 20, read).empty(), bad) << plain;
        EXPECT_EQ(PlainText(text), plain);
    }
}

class TextTest : public EngineFixture {
protected:
    TextLayout Lay(std::string_view text, TextStyle style) {
        style.font = Resources::Load<Font>(Font::kDefaultPath).get();
        TextLayout layout;
        layout.Set(text, style);
        return layout;
    }

    std::vector<int> GlyphsPerLine(std::string_view text, float width) {
        const TextLayout layout = Lay(text, {.box = {width, 500}, .size = 20});
        // Glyphs of one line share their pen height. The greatest height comes first because y
        // points up, so the counts run from the top line down.
        std::map<float, int, std::greater<>> lines;
        for (const auto& placed : layout.glyphs()) ++lines[placed.pen.y];
        std::vector<int> counts;
        for (const auto& line : lines) counts.push_back(line.second);
        return counts;
    }
};

TEST_F(TextTest, LatinWrapsAtSpacesAndChineseAnywhereButBeforePunctuation) {
    // Spaces place no glyph, so two words of five letters count as 10.
    EXPECT_THAT(GlyphsPerLine("glass rings spin", 110), ElementsAre(10, 4));
    EXPECT_THAT(GlyphsPerLine("a\nb c", 110), ElementsAre(1, 2));
    EXPECT_THAT(GlyphsPerLine("一二三四五六", 85), ElementsAre(4, 2));
    // Four characters of 20 fit in 85, but the full stop may not begin a line, so the fourth goes
    // down with it.
    EXPECT_THAT(GlyphsPerLine("一二三四。五", 85), ElementsAre(3, 3));
    // A line takes at least one glyph even when the box is narrower than that glyph.
    EXPECT_THAT(GlyphsPerLine("abc", 1), ElementsAre(1, 1, 1));
}

TEST_F(TextTest, ShrinksToFitBeforeItCutsAWordAndSaysWhenItCannot) {
    const TextLayout shrunk = Lay("Achievements", {.box = {160, 200}, .size = 40, .minSize = 18});
    EXPECT_FALSE(shrunk.overflows());
    EXPECT_EQ(shrunk.lineCount(), 1);
    // The text shrinks no further than it must and still fills nearly all of the 160.
    EXPECT_GT(shrunk.extent().size().x, 150);

    EXPECT_TRUE(Lay("Achievements", {.box = {80, 200}, .size = 40, .minSize = 18}).overflows());
    EXPECT_TRUE(Lay("a\nb", {.box = {80, 30}, .size = 20}).overflows());
}

TEST_F(TextTest, FollowsChangesOfTextAndRectangleAndWarnsOfBadMarkupOnce) {
    Text& text = *Spawn(R"({"rect": {"size": [200, 40]}, "Text": {"text": "12", "align": "Right"}})").Get<Text>();
    const float narrow = text.Extent().size().x;
    text.SetNumber(12345);
    EXPECT_GT(text.Extent().size().x, 2 * narrow);
    // The rectangle is centred on its object, so its right edge, and the text aligned to it, moves
    // from 100 to 150.
    text.object().rect()->SetSize({300, 40});
    EXPECT_FLOAT_EQ(text.Extent().max.x, 150);

    text.text = "∞￥玻😀😀<size=>";
    // A character that is missing twice is named once.
    EXPECT_EQ(text.MissingGlyphs(), "😀");
    text.Extent();
    text.Extent();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("bad tag")));
}

}  // namespace
}  // namespace gr
