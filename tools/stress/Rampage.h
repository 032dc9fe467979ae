#pragma once

#include "engine/core/Json.h"

namespace gr {

/// Lets the monkey and the bots take turns on a save that the seed chooses, while the world outside interferes. Throws
/// if the game logs an error that no bad input explains, or if a player could not then get home and win a level.
/// Answers counts of what happened.
Json Rampage(uint64_t seed, double seconds);

}  // namespace gr
