/*
 * Checks a cooldown that keeps its state in variables owned by the caller, counting either up to a
 * length or down to zero. A table runs both directions through Start and a series of Count steps,
 * and a last test starts a running countdown again.
 */
#include "monetization/views/overlay/Cooldown.h"

#include <vector>

namespace gr {
namespace {

struct Case {
    const char* name;
    bool up;
    float length;
    std::vector<float> steps;
    /// After each step.
    std::vector<bool> over;
    float count;
};

TEST(CooldownTest, CountsInTheEntrysFieldsUntilTheWaitIsOver) {
    const Case cases[] = {
        {"up in whole seconds", true, 3, {1, 1, 1}, {false, false, true}, 3},
        {"up past the end, by frames", true, 1, {0.6f, 0.6f}, {false, true}, 1.2f},
        {"up from a wait of nothing", true, 0, {1}, {true}, 1},
        {"down to none", false, 2, {1, 1}, {false, true}, 0},
        {"down from a wait of nothing", false, 0, {1}, {true}, 0},
        {"down from less than nothing", false, -5, {1}, {true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both numbers begin at 99 so that a Start which fails to write them is noticed.
        float count = 99;
        float length = 99;
        Cooldown<float> up(count, length);
        Cooldown<float> down(count);
        // The two cooldowns share count, but just the chosen one is started and stepped.
        Cooldown<float>& cooldown = c.up ? up : down;

        cooldown.Start(c.length);
        EXPECT_EQ(count, c.up ? 0 : c.length);
        if (c.up) {
            EXPECT_EQ(length, c.length);
        }
        std::vector<bool> over;
        // Counting up may pass the length, 0.6 + 0.6 = 1.2 for a wait of 1, while counting down
        // stops at 0, even from -5.
        for (const float step : c.steps) over.push_back(cooldown.Count(step));
        EXPECT_EQ(over, c.over);
        EXPECT_FLOAT_EQ(count, c.count);
    }
}

TEST(CooldownTest, AWholeSecondCountdownStartedAgainRunsFromItsNewLength) {
    int left = 0;
    Cooldown<int> down(left);
    down.Start(3);
    down.Count(1);
    down.Start(65);
    EXPECT_FALSE(down.Count(1));
    EXPECT_EQ(left, 64);
}

}  // namespace
}  // namespace gr
