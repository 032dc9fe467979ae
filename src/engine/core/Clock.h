#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Service.h"

namespace gr {

/// A date and time as the wall clock shows it, in the device's time zone.
using CalendarTime = std::chrono::local_time<std::chrono::milliseconds>;

CalendarTime SystemCalendarTime();

/// Game, real and calendar time. It moves only when the engine steps, by as much as the engine is told.
class Clock : public Service<Clock> {
public:
    /// Seconds of one physics step.
    static constexpr float kFixedStep = 0.02f;
    /// Game time loses what a frame takes beyond this many seconds, so a stall does not skip play.
    static constexpr float kLongestFrame = 0.1f;
    /// A wait that is this close to its end is over: sixty frames of 1/60 s make a second despite rounding.
    static constexpr float kSlack = 1e-5f;

    /// Without a `calendar` to ask, calendar time follows real time from the value last set.
    explicit Clock(std::function<CalendarTime()> calendar = {});

    /// Seconds of game time that this frame covers.
    static float Delta() { return Get().delta_; }
    /// Seconds of game time since the start.
    static double Now() { return Get().game_; }
    /// Seconds of real time since the start.
    static double RealNow() { return Get().real_; }
    static int64_t Frame() { return Get().frame_; }
    static CalendarTime Calendar();

    void BeginFrame(double realSeconds);
    /// Lets real time pass without a frame, as it does in the background.
    void PassRealTime(double seconds) { real_ += seconds; }
    void SetCalendar(CalendarTime time);

private:
    std::function<CalendarTime()> calendar_;
    CalendarTime calendarAtStart_;
    double game_ = 0;
    double real_ = 0;
    float delta_ = 0;
    int64_t frame_ = 0;
};

}  // namespace gr
