/*
 * Writes a calendar time as fixed-width text and reads it back, checking input by formatting the
 * result again.
 */
#include "engine/core/DateTime.h"

#include "engine/core/TextForms.h"

namespace gr {

using namespace std::chrono;

std::string DateTimeText(CalendarTime time) {
    const year_month_day date(DayOf(time));
    const hh_mm_ss clock(time - DayOf(time));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<CalendarTime> ParseDateTime(std::string_view text) {
    if (text.size() != std::string_view("2026-01-31 12:00:00").size()) return std::nullopt;
    // A piece without a value counts as 0, and separators are not looked at here; the comparison
    // at the end catches both.
    const auto number = [&](size_t at, size_t length) { return ParseInt(text.substr(at, length)).value_or(0); };
    const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
    if (!date.ok()) return std::nullopt;

    // Hour 25 on 2026-01-31 rolls over to 01:00 on 2026-02-01, whose text no longer matches.
    const CalendarTime time = local_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
    // Anything malformed or out of range comes back different.
    return DateTimeText(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace gr
