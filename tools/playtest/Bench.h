#pragma once

#include "playtest/Playthrough.h"

namespace gr {

/// Runs and draws frames, and answers their times in milliseconds, draw calls and heap allocations.
/// With a `touch`, that point is tapped three times a second meanwhile.
Json Bench(Playthrough& game, int frames, std::optional<Vec2> touch);

/// Runs `work`, and answers how many frames it took, the slowest one's logic and the speed against real time.
Json Measure(Playthrough& game, const std::function<void()>& work);

}  // namespace gr
