/*
 * Keeps routines and delayed method calls, and runs those that are due on each Step. Start runs a
 * routine at once up to its first wait; Resume notes when that wait ends, and Step continues it
 * from there. Finished and cancelled entries stay in their lists until Step has gone through them.
 */
#include "engine/scene/Timeline.h"

#include "engine/core/Clock.h"

namespace gr {
namespace {

// Even a wait of 0 seconds lasts until a later frame, so an entry added while Step runs is not due
// in that same frame.
bool IsDue(double due, double now, int64_t sinceFrame) {
    return sinceFrame < Clock::Frame() && now + Clock::kSlack >= due;
}

}  // namespace

RoutineHandle Timeline::Start(Component& owner, std::string_view name, Routine routine) {
    Task& task = *tasks_.emplace_back(new Task{std::move(routine), &owner, name});
    task.handle = {task.lifetime.watch(), owner.routineSpan_.watch()};
    Resume(task);
    return task.handle;
}

void Timeline::Resume(Task& task) {
    const Wait* wait = task.routine.Resume();
    if (!wait) return task.lifetime.Renew();
    task.real = wait->real;
    task.due = (wait->real ? Clock::RealNow() : Clock::Now()) + wait->seconds;
    task.waitingSinceFrame = Clock::Frame();
}

void Timeline::Arm(Component& owner, std::string_view method, float seconds, float period) {
    if (const MethodInfo* found = owner.type().FindMethod(method))
        calls_.push_back({owner, found, Clock::Now() + seconds, period, Clock::Frame()});
    else
        Log::Error("{}: no described method {} to call later", owner.label(), method);
}

void Timeline::Step() {
    // Stopping only marks a task. Its frame is freed here, where none is running.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (task.handle && IsDue(task.due, task.real ? Clock::RealNow() : Clock::Now(), task.waitingSinceFrame))
            Resume(task);
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->handle; });

    for (size_t i = 0; i < calls_.size(); ++i) {
        // A copy, because the method may arm another call and so move the elements of calls_.
        const DelayedCall call = calls_[i];
        if (!call.owner || !IsDue(call.due, Clock::Now(), call.armedInFrame)) continue;
        // Counted from the due time, not from now, so lateness does not add up: a call due at 1.0
        // with period 0.5 that runs at 1.02 is next due at 1.5.
        if (call.period > 0)
            calls_[i].due += call.period;
        else
            calls_[i].owner = nullptr;
        call.method->Call(call.owner.get());
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

void Timeline::Clear() {
    tasks_.clear();
    calls_.clear();
}

}  // namespace gr
