#pragma once

#include "playtest/Playthrough.h"

namespace gr {

/// Taps, double-taps, holds and drags at random, mostly on reachable controls, and lets go at the end.
void Monkey(Playthrough& game, double seconds);

}  // namespace gr
