#pragma once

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

private:
    static int Int(std::string_view key);
    static float Float(std::string_view key);
    static int Truncated(std::string_view key);
};

}  // namespace gr
