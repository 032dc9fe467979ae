#pragma once

#include <limits>

#include "framework/singleton/SingletonMono.h"
#include "framework/time/Timer.h"

namespace gr {

/// The game's one Timer, ticked with game time for as long as it has work.
class UTimer : public SingletonMono<UTimer> {
public:
    static Timer& timer() { return instance().t; }

    static uint32_t AddTimer(float delay, Callback<> func) { return Awake().AddTimer(delay, std::move(func)); }
    static uint32_t AddTimerRepeat(float delay, int repeatMax, Callback<> func) {
        return Awake().AddSchedule(delay, repeatMax, std::move(func));
    }
    static uint32_t AddTimerRepeat(float delay, Callback<> func) {
        return AddTimerRepeat(delay, std::numeric_limits<int>::max(), std::move(func));
    }
    static uint32_t Run(std::shared_ptr<TimeData> record) { return Awake().Run(std::move(record)); }
    static void Restart(std::shared_ptr<TimeData> record) { Awake().Restart(std::move(record)); }
    static void Remove(uint32_t id) { timer().RemoveTimer(id); }

private:
    /// The timer, with the component switched on to tick it.
    static Timer& Awake();
    void OnUpdate() override;

    Timer t;
};

/// Starts a record on the game's timer.
namespace UTimerExtension {

inline uint32_t Run(std::shared_ptr<TimeData> record) {
    return UTimer::Run(std::move(record));
}

inline void Restart(std::shared_ptr<TimeData> record) {
    UTimer::Restart(std::move(record));
}

}  // namespace UTimerExtension

}  // namespace gr
