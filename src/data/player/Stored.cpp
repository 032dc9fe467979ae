/*
 * Reads saved counts and dates, reporting a value of the wrong form and answering with a default
 * in its place.
 */
#include "data/player/Stored.h"

#include "engine/core/DateTime.h"
#include "engine/core/Saturate.h"
#include "engine/platform/Preferences.h"

namespace gr {

int StoredCount(std::string_view key, int most) {
    const int count = Preferences::GetInt(key);
    if (count >= 0 && count <= most) return count;
    Preferences::ReportUnusable(key, "it is out of range");
    return 0;
}

int AddToStoredCount(std::string_view key, int amount) {
    // The saturating sum cannot wrap, and a removal larger than the count stops at 0: 5 with -8
    // stores 0.
    const int sum = std::max(SaturatingAdd(StoredCount(key), amount), 0);
    Preferences::SetInt(key, sum);
    return sum;
}

CalendarTime StoredTime(std::string_view key) {
    const std::string text = Preferences::GetString(key);
    const auto time = ParseDateTime(text);
    if (!time && !text.empty()) Preferences::ReportUnusable(key, "it is not a date");
    return time.value_or(Clock::Calendar());
}

}  // namespace gr
