#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"

namespace gr {

// Reading what a damaged or edited save may hold. What cannot be used is logged once and reads as the default.

/// A stored int from 0 to `most`, by default 0.
int StoredCount(std::string_view key, int most = std::numeric_limits<int>::max());
/// Adds to such a count, which stays within its range, and returns the sum.
int AddToStoredCount(std::string_view key, int amount);
/// By default now.
CalendarTime StoredTime(std::string_view key);

}  // namespace gr
