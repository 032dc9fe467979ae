/*
 * Pure scoring arithmetic without state, in which ball points and final scores stop at the limits
 * of int instead of wrapping round.
 */
#include "play/ScoreRules.h"

#include <algorithm>

#include "engine/core/Saturate.h"

namespace gr {

HitType ComboWord(int breaksBefore) {
    if (breaksBefore > 4) return HitType::Perfect;
    if (breaksBefore == 3) return HitType::Cool;
    return breaksBefore == 1 ? HitType::Good : HitType::None;
}

// Linear within each step. For thresholds 100, 200, 300 and shares 0.5 and 0.25, a score of 150
// passes the first and gives 0.5 + 0.25 * 50 / 100 = 0.625.
float StarBarFill(int score, std::array<int, 3> thresholds, float firstShare, float laterShare) {
    if (score <= 0) return 0;
    float fill = 0;
    float share = firstShare;
    int from = 0;
    for (const int to : thresholds) {
        if (score <= to) return fill + share * static_cast<float>(score - from) / static_cast<float>(to - from);
        fill += share;
        share = laterShare;
        from = std::max(to, 0);
    }
    return 1;
}

int BallPoints(int balls, int pointsPerBall) {
    return Saturated(int64_t{balls} * pointsPerBall);
}

int FinalScore(int score, int ballsLeft, int pointsPerBall) {
    return SaturatingAdd(score, BallPoints(ballsLeft, pointsPerBall));
}

}  // namespace gr
