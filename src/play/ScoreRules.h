#pragma once

#include <array>

#include "data/levels/LevelEnums.h"

namespace gr {

/// The word for a hit that follows that many breaks in a row.
HitType ComboWord(int breaksBefore);

/// How full the star bar is, 0 to 1. The first of the three `thresholds` is reached at `firstShare`, and each later one
/// `laterShare` further on.
float StarBarFill(int score, std::array<int, 3> thresholds, float firstShare, float laterShare);

/// What `balls` left in stock are worth at `pointsPerBall` each, held within int.
int BallPoints(int balls, int pointsPerBall);

/// The score a won big level ends with and is saved at: the points of play and those of the balls left, held
/// within int.
int FinalScore(int score, int ballsLeft, int pointsPerBall);

}  // namespace gr
