/*
 * Draws an achievement row with an English name, captures the picture and measures from its pixels
 * how well the name can be read. The list of shown texts gives the rectangle of the name, a strip
 * to the right of it gives the background, and the two colour helpers turn a pair of colours into
 * a contrast ratio.
 */
#include "data/AppConst.h"
#include "data/achievements/AchievementInfo.h"
#include "data/tables/AchievementConfig.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSurvey.h"
#include "menus/achievements/AchievementItem.h"

namespace gr {
namespace {

using AchievementRowTest = UiFixture;

// Expects channels from 0 to 1 and makes them linear before weighting. The weights add up to 1, so
// white gives 1 and black 0.
float Luminance(Color color) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, white on black gives 1.05 / 0.05 = 21.
float Contrast(Color a, Color b) {
    const float one = Luminance(a), other = Luminance(b);
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

// Text of 18 units or more stands out from what is behind it 4.5 to 1, also where the cell is lightest.
TEST_F(AchievementRowTest, AnEnglishNameStandsOutFromItsCell) {
    Screen::Get().Resize({576, 1024});
    AppConst::SetLanguage(SystemLanguage::English);
    const AchievementValue data{
        .id = "2", .name_en = "Hitting Your Stride", .desc_en = "Win {0} levels", .type = 1, .param = 20, .reward = 80};
    AchievementInfo info{.Data = &data, .uid = 2};
    AchievementItem& row = *Add(R"({"include": "Menu/AchievementRow"})").Get<AchievementItem>();
    row.SetValue(info);
    // Set back ahead of the first ASSERT, which would leave the test early with English still set.
    AppConst::SetLanguage(SystemLanguage::Unknown);
    Frames();

    const std::vector<ShownText> texts = ShownTexts();
    const auto shown =
        std::ranges::find(texts, &row.text_name->object(), [](const ShownText& text) { return text.object.get(); });
    ASSERT_NE(shown, texts.end());
    const Rect lines = shown->rect;
    const Bitmap picture = Graphics::Get().Capture();
    // The cell beside the name, on the same lines, and the name's own pixels.
    float lightest = 0;
    Color cell;
    for (int y = static_cast<int>(lines.min.y); y < static_cast<int>(lines.max.y); ++y) {
        for (int x = static_cast<int>(lines.max.x) + 8; x < static_cast<int>(lines.max.x) + 40; ++x) {
            if (const Color at = picture.At(x, y); Luminance(at) > lightest) lightest = Luminance(cell = at);
        }
    }
    // Blended edges and the gaps between letters score low, so the best pixel counts. On a cell of
    // luminance 0.18 a light pixel needs about 0.985, as 1.035 / 0.23 is 4.5.
    float best = 0;
    for (int y = static_cast<int>(lines.min.y); y < static_cast<int>(lines.max.y); ++y)
        for (int x = static_cast<int>(lines.min.x); x < static_cast<int>(lines.max.x); ++x)
            best = std::max(best, Contrast(picture.At(x, y), cell));
    EXPECT_GE(best, 4.5f);
}

}  // namespace
}  // namespace gr
