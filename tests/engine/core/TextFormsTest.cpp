/*
 * Pins down the text forms of numbers and dates by exact output, in both directions. Formatting
 * leaves a bad text as it was and logs it, while parsing answers with an empty optional.
 */
#include "engine/core/DateTime.h"
#include "engine/core/TextForms.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using TextFormsTest = EngineFixture;

TEST_F(TextFormsTest, FormatsNumbersAsTheGameWritesThem) {
    // D2 pads the digits to two and does not count the sign, so -5 becomes -05, and 125 keeps its
    // three digits.
    EXPECT_EQ(Format("{0:D2}:{1:D2} {2:D2}", 1, 125, -5), "01:125 -05");
    EXPECT_EQ(Format("{0:N2} {1:N2} {2:N0}", 1234567.891, -999.996f, 100), "1,234,567.89 -1,000.00 100");
    // The float 2.675f lies slightly below 2.675, yet must round up to 2.68. Halves go away from
    // zero, and a result that rounds to zero loses its minus sign.
    EXPECT_EQ(Format("{0:F2} {1:F2} {2:F2}", 2.675f, 0.125, -0.001f), "2.68 0.13 0.00");
    EXPECT_EQ(Format("{1}{{{0}}}{1} {2}", 0.3f, "￥", 2.0f), "￥{0.3}￥ 2");
}

TEST_F(TextFormsTest, LeavesABadPlaceholderAndSaysSoOnce) {
    for (const char* bad : {"{1}", "{-1}", "{x}{y}", "{0:Q}", "{0:}", "{0:D999999}", "{", "a}"}) {
        EXPECT_EQ(Format(bad, 7), bad);
        // One line per text, not per placeholder: "{x}{y}" holds two bad ones.
        EXPECT_EQ(TakeLog().size(), 1u) << bad;
    }
}

TEST_F(TextFormsTest, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +12\t"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    // The last text is one more than the largest int, so overflow is refused, not wrapped.
    for (const char* bad : {"", " ", "+-1", "1.0", "1x", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(ParseFloat("2.5"), 2.5f);
    for (const char* bad : {"2,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST_F(TextFormsTest, ReadsOnlyRealDates) {
    const auto leapDay = ParseDateTime("2028-02-29 23:59:58");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(DateTimeText(*leapDay + std::chrono::seconds(3)), "2028-03-01 00:00:01");
    for (const char* bad : {"", "2026-02-29 12:00:00", "2026-01-31 24:00:00", "2026/01/31 12:00:00", "2026-01-31"})
        EXPECT_FALSE(ParseDateTime(bad)) << bad;
}

}  // namespace
}  // namespace gr
