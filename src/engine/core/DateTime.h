#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace gr {

/// "2026-01-31 12:00:00".
std::string DateTimeText(CalendarTime time);
/// Reads that form, and nothing that is not a real date and time.
std::optional<CalendarTime> ParseDateTime(std::string_view text);

/// The calendar day that a moment falls on. Days compare and subtract.
inline std::chrono::local_days DayOf(CalendarTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}
}  // namespace gr
