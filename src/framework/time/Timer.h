#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace gr {

enum class TimeState { Idle, Run, Complite, Count };

/// One delayed or repeating firing. Times are seconds.
struct TimeData {
    virtual ~TimeData() = default;

    /// Given when the record enters a Timer.
    uint32_t id = 0;
    float usedtime = 0;
    float duration = 1;
    int repeatMax = 1;
    int repeatCur = 0;
    /// A disabled record neither gathers time nor fires.
    bool enable = true;
    /// For its owner to set. A Timer refuses a record that is marked Run.
    TimeState state = TimeState::Idle;

    bool runing() const { return state == TimeState::Run; }
    bool idle() const { return !runing(); }

    virtual bool Excute() { return true; }
    void Reset();
    /// Either fires or gathers `dt`, never both. True when the record is finished.
    bool UpdateTime(float dt);
};

struct TimeData0 : TimeData {
    static std::shared_ptr<TimeData0> create(float d, Callback<> func);

    Callback<> func;

    bool Excute() override {
        func();
        return true;
    }
};

/// A set of timer records, known by id. What a callback adds or removes during a tick takes effect after it.
class Timer {
public:
    uint32_t AddTimer(float delay, Callback<> func) { return AddSchedule(delay, 1, std::move(func)); }
    uint32_t AddSchedule(float interval, int repeatMaxTimes, Callback<> func);
    /// Enters the record under a fresh id, also if it is in the set already. 0 if it is refused.
    uint32_t Run(std::shared_ptr<TimeData> t);
    void Restart(std::shared_ptr<TimeData> t);

    void RemoveTimer(uint32_t id);
    void SetActive(uint32_t id, bool b);
    void ClearAll();

    size_t count() const { return times.size(); }
    uint32_t generiteId() { return ++id_count; }

    /// One tick. False when records finished in it and none are left.
    bool Update(float dt);

private:
    using Records = std::vector<std::shared_ptr<TimeData>>;

    Records::iterator Find(uint32_t id);
    uint32_t Add0(const std::shared_ptr<TimeData>& record);
    void Delete_(const std::shared_ptr<TimeData>& record);

    uint32_t id_count = 1;
    Records times;
    Records addlist;
    Records dellist;
    bool isRuntime = false;
};

}  // namespace gr
