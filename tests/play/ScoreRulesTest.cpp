/*
 * Checks that a final score is the score plus the balls left times their worth, held at both ends
 * of int.
 */
#include "play/ScoreRules.h"

#include <limits>

namespace gr {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

TEST(FinalScore, AddsTheBallsLeftAndStaysWithinInt) {
    // In the fifth row the product alone, kMost x 50, is already past int, so holding just the sum
    // would come too late.
    const std::tuple<int, int, int, int> cases[] = {
        // score, balls left, points per ball, final score
        {1200, 0, 50, 1200},
        {1200, 25, 50, 2450},
        {0, 7, 0, 0},
        {kMost - 10, 1, 50, kMost},
        {10, kMost, 50, kMost},
        {300, 4, -100, -100},
        {kLeast + 5, 10, -1000, kLeast},
    };
    for (const auto& [score, balls, perBall, final] : cases)
        EXPECT_EQ(FinalScore(score, balls, perBall), final) << score << " + " << balls << " x " << perBall;
    EXPECT_EQ(BallPoints(kMost, kMost), kMost);
    EXPECT_EQ(BallPoints(25, 50), 1250);
}

}  // namespace
}  // namespace gr
