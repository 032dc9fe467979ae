#pragma once

#include <array>
#include <string_view>

namespace gr {

/// The tuning numbers, each a row of GameDataConfig that is looked up and parsed at every call: do not ask every frame.
/// A missing or malformed row is logged and reads 0.
class ConstData {
public:
    // Points of the combo words, and of each ball left when a big level is won.
    static int SCORE_GOOD() { return Int("SCORE_GOOD"); }
    static int SCORE_COOL() { return Int("SCORE_COOL"); }
    static int SCORE_PREFECT() { return Int("SCORE_PREFECT"); }
    static int SCORE_BULLET() { return Int("SCORE_BULLET"); }

    // Quotas: so many (NUM) in each block of so many levels (LEVEL).
    static int PROPCUBE_LEVEL() { return Int("PROPCUBE_LEVEL"); }
    static int PROPCUBE_NUM() { return Int("PROPCUBE_NUM"); }
    static int GOLDARC_LEVEL() { return Int("GOLDARC_LEVEL"); }
    static int GOLDARC_NUM() { return Int("GOLDARC_NUM"); }
    static int GOLDCENTER_LEVEL() { return Int("GOLDCENTER_LEVEL"); }

    // Gold.
    static int PRICE_REPLACE() { return Int("PRICE_REPLACE"); }
    static int GOLD_CUBEPROP() { return Int("GOLD_CUBEPROP"); }
    static int GOLD_CENTERCIRCLE() { return Int("GOLD_CENTERCIRCLE"); }
    static int GOLD_ARC() { return Int("GOLD_ARC"); }

    // Balls.
    static int BULLET_CUBEPROP() { return Int("BULLET_CUBEPROP"); }
    static int BULLET_ARC_COLOR() { return Int("BULLET_ARC_COLOR"); }
    static int BULLET_ARC_REPLACE() { return Int("BULLET_ARC_REPLACE"); }

    // Seconds that a change takes (USE) and then holds (CONTINUED).
    static float CIRCLE_CHANGE_USE_TIME() { return Float("CIRCLE_CHANGE_USE_TIME"); }
    static float CIRCLE_CHANGE_CONTINUED_TIME() { return Float("CIRCLE_CHANGE_CONTINUED_TIME"); }
    static float CIRCLE_TRANSPARENT_USE_TIME() { return Float("CIRCLE_TRANSPARENT_USE_TIME"); }
    static float CIRCLE_TRANSPARENT_CONTINUED_TIME() { return Float("CIRCLE_TRANSPARENT_CONTINUED_TIME"); }
    static float ADD_SPEED_USE_TIME() { return Float("ADD_SPEED_USE_TIME"); }
    static float ADD_SPEED_CONTINUED_TIME() { return Float("ADD_SPEED_CONTINUED_TIME"); }
    static float CIRCLE_ZOOM_USE_TIME() { return Float("CIRCLE_ZOOM_USE_TIME"); }
    static float CIRCLE_ZOOM_CONTINUED_TIME() { return Float("CIRCLE_ZOOM_CONTINUED_TIME"); }

    // Star thresholds, in percent of the best score with every combo.
    static float STARSCORE_1() { return Float("STARSCORE_1"); }
    static float STARSCORE_2() { return Float("STARSCORE_2"); }
    static float STARSCORE_3() { return Float("STARSCORE_3"); }

    // Sharing, and the gold multipliers of a video after a win and a sign-in.
    static int Share_coin_num() { return Truncated("Share_coin_num"); }
    static int Share_limit() { return Truncated("Share_limit"); }
    static int SUCCESS_DOUBLE() { return Truncated("SUCCESS_DOUBLE"); }
    static int SIGIN_DOUBLE() { return Truncated("SIGIN_DOUBLE"); }

    // The last big level, and the first of those that repeat after it.
    static int LEVEL_MAX() { return Truncated("LEVEL_MAX"); }
    static int LEVEL_LOOP() { return Truncated("LEVEL_LOOP"); }

    // The triangles of a glass segment, by the vertices that BuildSegment lays out: a plain wedge, a bevelled piece
    // with open sides, and a bevelled piece closed at both ends.
    // clang-format off
    static constexpr std::array<int, 24> triangles_nomal = {
        3, 1, 0,  3, 2, 1,  11, 9, 8,  11, 10, 9,  15, 13, 12,  15, 14, 13,  23, 21, 20,  23, 22, 21};
    static constexpr std::array<int, 42> triangles_special = {
        3, 1, 0,  3, 2, 1,  11, 9, 8,  11, 10, 9,  23, 21, 20,  23, 22, 21,
        27, 25, 24,  27, 26, 25,  31, 30, 29,  31, 29, 28,  35, 33, 32,  35, 34, 33,  39, 37, 36,  39, 38, 37};
    static constexpr std::array<int, 72> triangles_left_right = {
        3, 1, 0,  3, 2, 1,  11, 9, 8,  11, 10, 9,  23, 21, 20,  23, 22, 21,
        18, 17, 16,  18, 16, 19,  5, 4, 6,  6, 4, 7,
        27, 25, 24,  27, 26, 25,  31, 30, 29,  31, 29, 28,  35, 33, 32,  35, 34, 33,  39, 37, 36,  39, 38, 37,
        44, 41, 40,  44, 42, 41,  44, 43, 42,  47, 46, 45,  47, 45, 49,  47, 49, 48};
    // clang-format on

private:
    static int Int(std::string_view key);
    static float Float(std::string_view key);
    static int Truncated(std::string_view key);
};

}  // namespace gr
