/*
 * Advances game and real time together each frame and derives calendar time from a callback or,
 * without one, from a start value plus the real time passed.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace gr {
namespace {

using namespace std::chrono;

milliseconds ToDuration(double seconds) {
    return round<milliseconds>(duration<double>(seconds));
}

}  // namespace

CalendarTime SystemCalendarTime() {
    const auto now = system_clock::now();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    // Adding the zone's offset from UTC turns the system time into local wall time.
    return CalendarTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

Clock::Clock(std::function<CalendarTime()> calendar)
    : calendar_(std::move(calendar)), calendarAtStart_(local_days(2026y / January / 31) + 12h) {}

CalendarTime Clock::Calendar() {
    const Clock& clock = Get();
    return clock.calendar_ ? clock.calendar_() : clock.calendarAtStart_ + ToDuration(clock.real_);
}

void Clock::BeginFrame(double realSeconds) {
    const double gameSeconds = std::min<double>(realSeconds, kLongestFrame);
    ++frame_;
    real_ += realSeconds;
    game_ += gameSeconds;
    delta_ = static_cast<float>(gameSeconds);
}

void Clock::SetCalendar(CalendarTime time) {
    calendar_ = nullptr;
    // Calendar adds real_ back: 12:00:00 set after 90 real seconds stores 11:58:30.
    calendarAtStart_ = time - ToDuration(real_);
}

}  // namespace gr
