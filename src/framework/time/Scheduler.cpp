#include "framework/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace gr {

void Scheduler::AddFrame(uint32_t frame, bool loop, OnScheduler callback) {
    _frameDelegates.push_back({std::move(callback), static_cast<double>(frame), _curFrame + frame, loop});
}

void Scheduler::AddTimer(float time, bool loop, OnScheduler callback) {
    if (!IsAddTimer(time, loop, callback))
        _timeSchedulers.push_back({std::move(callback), time, Clock::Now() + time, loop});
}

bool Scheduler::IsAddTimer(float time, bool loop, const OnScheduler& callback) const {
    return std::ranges::any_of(_timeSchedulers, [&](const Entry& entry) {
        return entry.callback && entry.callback == callback && entry.period == time && entry.loop == loop;
    });
}

void Scheduler::Update() {
    FireDue(_frameDelegates, ++_curFrame);
    FireDue(_timeSchedulers, Clock::Now());
    for (size_t i = 0; i < _updateScheduler.size(); ++i) _updateScheduler[i].callback();

    for (auto* entries : {&_frameDelegates, &_timeSchedulers, &_updateScheduler})
        std::erase_if(*entries, [](const Entry& entry) { return !entry.callback; });
}

void Scheduler::RemoveFirst(std::vector<Entry>& entries, const OnScheduler& callback) {
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& entry) { return entry.callback && entry.callback == callback; });
    if (found != entries.end()) found->callback = nullptr;
}

void Scheduler::FireDue(std::vector<Entry>& entries, double now) {
    for (size_t i = entries.size(); i-- > 0;) {
        if (entries[i].due > now) continue;
        entries[i].callback();
        if (entries[i].loop)
            entries[i].due += entries[i].period;
        else
            entries[i].callback = nullptr;
    }
}

}  // namespace gr
