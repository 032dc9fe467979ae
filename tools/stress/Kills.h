#pragma once

#include "engine/core/Json.h"

namespace gr {

/// Plays and shops on one new save, in one process after another, until so many have been ended by SIGKILL. Some find
/// the disk full or the folder read-only. Throws if a start finds less than was saved, or gold that does not agree with
/// what it bought. Answers counts of what happened.
Json SurviveKills(uint64_t seed, int kills);

}  // namespace gr
