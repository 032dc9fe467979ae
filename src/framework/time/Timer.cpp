/*
 * Advances a set of records by the time each tick brings and fires those that have reached their
 * duration. While a tick walks the set, additions and removals by id are parked in side lists and
 * applied once the walk is over.
 */
#include "framework/time/Timer.h"

#include <algorithm>

namespace gr {
namespace {

template <class Records>
void Insert(Records& records, const typename Records::value_type& record) {
    if (std::ranges::find(records, record) == records.end()) records.push_back(record);
}

}  // namespace

void TimeData::Reset() {
    usedtime = 0;
    repeatCur = 0;
    enable = true;
}

bool TimeData::UpdateTime(float dt) {
    if (!enable) return false;
    // The tick that reaches the duration only gathers; the next one fires. With duration 1 and
    // ticks of 0.5, the third tick fires.
    if (usedtime < duration) {
        usedtime += dt;
        return false;
    }
    Excute();
    // Counted after firing, so even a repeatMax of 0 fires once.
    if (++repeatCur >= repeatMax) return true;
    // Keeps the overshoot for the next round: 1.2 gathered against a duration of 1 leaves 0.2.
    usedtime -= duration;
    return false;
}

std::shared_ptr<TimeData0> TimeData0::create(float d, Callback<> func) {
    auto record = std::make_shared<TimeData0>();
    record->duration = d;
    record->func = std::move(func);
    return record;
}

uint32_t Timer::AddSchedule(float interval, int repeatMaxTimes, Callback<> func) {
    auto record = TimeData0::create(interval, std::move(func));
    record->repeatMax = repeatMaxTimes;
    return Run(std::move(record));
}

uint32_t Timer::Run(std::shared_ptr<TimeData> t) {
    return t->runing() ? 0 : Add0(t);
}

uint32_t Timer::Add0(const std::shared_ptr<TimeData>& record) {
    // A record already listed isn't doubled, yet it gets a new id and its old one no longer finds
    // it.
    Insert(isRuntime ? addlist : times, record);
    return record->id = generiteId();
}

void Timer::Delete_(const std::shared_ptr<TimeData>& record) {
    Insert(dellist, record);
}

void Timer::Restart(std::shared_ptr<TimeData> t) {
    t->Reset();
    Run(std::move(t));
}

void Timer::RemoveTimer(uint32_t id) {
    const auto found = Find(id);
    if (found == times.end()) return;
    if (isRuntime)
        Delete_(*found);
    else
        times.erase(found);
}

void Timer::SetActive(uint32_t id, bool b) {
    if (const auto found = Find(id); found != times.end()) (*found)->enable = b;
}

void Timer::ClearAll() {
    times.clear();
    addlist.clear();
    dellist.clear();
}

bool Timer::Update(float dt) {
    isRuntime = true;
    // The copied pointer keeps the record alive, and the size is read each round, because a
    // callback may call ClearAll.
    for (size_t i = 0; i < times.size(); ++i)
        if (const auto record = times[i]; record->UpdateTime(dt)) Delete_(record);
    isRuntime = false;

    const bool removed = !dellist.empty();
    // Removals come before additions, so a finished record that its own callback restarted is put
    // back.
    for (const auto& record : dellist) std::erase(times, record);
    for (const auto& record : addlist) Insert(times, record);
    dellist.clear();
    addlist.clear();
    return !removed || !times.empty();
}

Timer::Records::iterator Timer::Find(uint32_t id) {
    return std::ranges::find(times, id, &TimeData::id);
}

}  // namespace gr
