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
    void RemoveFrame(const OnScheduler& callback) { RemoveFirst(_frameDelegates, callback); }
    void RemoveTimer(const OnScheduler& callback) { RemoveFirst(_timeSchedulers, callback); }
    void RemoveUpdator(const OnScheduler& callback) { RemoveFirst(_updateScheduler, callback); }

    void Update();

private:
    /// Counts in ticks or in seconds. An entry is removed by emptying its callback, so no walk has its list shift.
    struct Entry {
        OnScheduler callback;
        double period = 0;
        double due = 0;
        bool loop = false;
    };

    static void RemoveFirst(std::vector<Entry>& entries, const OnScheduler& callback);
    static void FireDue(std::vector<Entry>& entries, double now);

    std::vector<Entry> _frameDelegates;
    std::vector<Entry> _timeSchedulers;
    std::vector<Entry> _updateScheduler;
    double _curFrame = 0;
};

}  // namespace gr
