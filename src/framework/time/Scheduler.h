#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/singleton/SingleInstance.h"

namespace gr {

using OnScheduler = Callback<>;

/// Calls back after a number of ticks, at a moment of game time, or on every tick. MainMono ticks it once a frame.
///
/// One tick runs the due frame entries, then the due timed entries (both newest first), then the updaters (oldest
/// first). A looping entry that has fallen behind fires once a tick until it has caught up.
class Scheduler : public SingleInstance<Scheduler> {
public:
    void AddFrame(uint32_t frame, bool loop, OnScheduler callback);
    /// Does nothing if the very same entry is there.
    void AddTimer(float time, bool loop, OnScheduler callback);
    bool IsAddTimer(float time, bool loop, const OnScheduler& callback) const;
    void AddUpdator(OnScheduler callback) { _updateScheduler.push_back({std::move(callback)}); }

    // Each of these removes the first entry with that callback only.
    void RemoveFrame(const OnScheduler& callback);
    void RemoveTimer(const OnScheduler& callback);
    void RemoveUpdator(const OnScheduler& callback);

    void Update();

private:
    // An entry is removed by emptying its callback, so no walk has its list shift.
    struct FrameScheduler {
        OnScheduler Callback;
        /// The period, and the tick at which it is due.
        uint32_t Frame;
        uint32_t RealFrame;
        bool IsLoop;
    };
    struct TimeScheduler {
        OnScheduler Callback;
        /// The period, and the game time at which it is due.
        float Time;
        double RealTime;
        bool IsLoop;
    };
    struct Updater {
        OnScheduler Callback;
    };

    std::vector<FrameScheduler> _frameDelegates;
    std::vector<TimeScheduler> _timeSchedulers;
    std::vector<Updater> _updateScheduler;
    uint32_t _curFrame = 0;
};

}  // namespace gr
