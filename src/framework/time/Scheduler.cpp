/*
 * Holds three lists of callbacks and runs the due ones on each Update. Removing an entry or
 * finishing a one-shot only empties its callback; the sweep that ends the tick erases it, so
 * indexes hold while callbacks run.
 */
#include "framework/time/Scheduler.h"

#include "engine/core/Clock.h"

namespace gr {
namespace {

void RemoveFirst(auto& entries, const OnScheduler& callback) {
    // Emptied entries are passed over, so a second removal within a tick reaches the next
    // duplicate.
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry.Callback && entry.Callback == callback; });
    if (found != entries.end()) found->Callback = nullptr;
}

/// By index, as a callback may add to the list.
void FireDue(auto& entries, auto due, auto period, auto now) {
    // Walking down from the starting size leaves out entries that callbacks append to this list;
    // they wait for the next tick.
    for (size_t i = entries.size(); i-- > 0;) {
        if (entries[i].*due > now) continue;
        entries[i].Callback();
        // The period is added to the due moment, not to now, so delays don't build up: period 2,
        // due at 10 and fired at 11, is due again at 12.
        if (entries[i].IsLoop)
            entries[i].*due += entries[i].*period;
        else
            entries[i].Callback = nullptr;
    }
}

void Sweep(auto&... lists) {
    (std::erase_if(lists, [](const auto& entry) { return !entry.Callback; }), ...);
}

}  // namespace

void Scheduler::AddFrame(uint32_t frame, bool loop, OnScheduler callback) {
    _frameDelegates.push_back({std::move(callback), frame, _curFrame + frame, loop});
}

void Scheduler::AddTimer(float time, bool loop, OnScheduler callback) {
    if (!IsAddTimer(time, loop, callback))
        _timeSchedulers.push_back({std::move(callback), time, Clock::Now() + time, loop});
}

bool Scheduler::IsAddTimer(float time, bool loop, const OnScheduler& callback) const {
    // An emptied entry doesn't count, so a timer can be removed and added again within one tick.
    return std::ranges::any_of(_timeSchedulers, [&](const TimeScheduler& entry) {
        return entry.Callback && entry.Callback == callback && entry.Time == time && entry.IsLoop == loop;
    });
}

void Scheduler::RemoveFrame(const OnScheduler& callback) {
    RemoveFirst(_frameDelegates, callback);
}

void Scheduler::RemoveTimer(const OnScheduler& callback) {
    RemoveFirst(_timeSchedulers, callback);
}

void Scheduler::RemoveUpdator(const OnScheduler& callback) {
    RemoveFirst(_updateScheduler, callback);
}

void Scheduler::Update() {
    FireDue(_frameDelegates, &FrameScheduler::RealFrame, &FrameScheduler::Frame, ++_curFrame);
    FireDue(_timeSchedulers, &TimeScheduler::RealTime, &TimeScheduler::Time, Clock::Now());
    // The size is read anew each round, so an updater added by another one still runs in this
    // tick.
    for (size_t i = 0; i < _updateScheduler.size(); ++i) _updateScheduler[i].Callback();
    Sweep(_frameDelegates, _timeSchedulers, _updateScheduler);
}

}  // namespace gr
