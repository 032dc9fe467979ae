#pragma once

#include <array>

#include "data/levels/LevelEnums.h"

namespace gr {

/// The word for a hit that follows that many breaks in a row.
HitType ComboWord(int breaksBefore);

/// How full the star bar is, 0 to 1. The first of the three `thresholds` is reached at `firstShare`, and each later one
/// `laterShare` further on.
float StarBarFill(int score, std::array<int, 3> thresholds, float firstShare, float laterShare);

}  // namespace gr
