#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Lifetime.h"

namespace gr {

/// What a routine can `co_await`. Every wait lasts at least until the next frame.
struct Wait {
    float seconds = 0;
    bool real = false;
};

inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {seconds};
}
inline Wait RealSeconds(float seconds) {
    return {seconds, true};
}

/// Timed behaviour that reads top to bottom. It does nothing until it is given to Component::StartRoutine.
/// Take parameters by value: the caller's are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs to the next wait and returns it; null when the routine has ended.
    const Wait* Resume() {
        frame_.resume();
        return frame_.done() ? nullptr : &frame_.promise().wait;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Names one started routine, and tests true while it runs.
struct RoutineHandle {
    Lifetime::Watch life;
    /// Ends when the owner stops all its routines.
    Lifetime::Watch span;

    explicit operator bool() const { return life.alive() && span.alive(); }
};

}  // namespace gr
