/*
 * Keeps a component's hooks in step with its switch and its object's active state, and hands
 * routines and delayed calls to the Timeline. Stopping or cancelling marks the Timeline's entries
 * and removes none from its lists.
 */
#include "engine/scene/Component.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timeline.h"

namespace gr {

DESCRIBE(Component, void, SetEnabled);

std::string Component::label() const {
    return fmt::format("{} on {}", type_->name, object_->path());
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::WakeIfDue() {
    if (awake_ || !object_->active()) return;
    // Set before the hook, so that a SetEnabled inside OnWake cannot wake it again. The switch
    // plays no part: a disabled component on an active object wakes too.
    awake_ = true;
    OnWake();
}

void Component::Refresh() {
    WakeIfDue();
    const bool shouldRun = enabled_ && object_->active();
    if (shouldRun == running_) return;
    // Recorded before the hooks run. If OnEnable calls SetEnabled(false), the nested Refresh finds
    // running_ true and goes on to OnDisable.
    running_ = shouldRun;
    if (running_) {
        Scene::Get().Enlist(*this);
        OnEnable();
    } else {
        // Ends the subscriptions made by ListenWhileEnabled before OnDisable runs.
        enabledSpan_.Renew();
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    // Only the object has to be active; a component that is switched off can still start one.
    if (object_->active()) return Timeline::Get().Start(*this, name, std::move(routine));
    Log::Warning("{}: a routine cannot start on an inactive object", label());
    return {};
}

void Component::StopRoutine(RoutineHandle routine) {
    for (const auto& task : Timeline::Get().tasks_)
        if (task->handle.life == routine.life) task->lifetime.Renew();
}

void Component::StopRoutine(std::string_view name) {
    for (const auto& task : Timeline::Get().tasks_)
        if (task->handle && task->owner == this && task->name == name) task->lifetime.Renew();
}

void Component::StopAllRoutines() {
    // Every handle also watches this span, so renewing it ends them all without a search.
    routineSpan_.Renew();
}

void Component::CallAfter(std::string_view method, float seconds) {
    Timeline::Get().Arm(*this, method, seconds, 0);
}

void Component::CallRepeating(std::string_view method, float firstSeconds, float everySeconds) {
    Timeline::Get().Arm(*this, method, firstSeconds, everySeconds);
}

void Component::CancelCalls(std::string_view method) {
    // An entry without an owner counts as cancelled, and IsCallPending no longer matches it.
    for (auto& call : Timeline::Get().calls_)
        if (call.owner.get() == this && call.method->name == method) call.owner = nullptr;
}

void Component::CancelAllCalls() {
    for (auto& call : Timeline::Get().calls_)
        if (call.owner.get() == this) call.owner = nullptr;
}

bool Component::IsCallPending(std::string_view method) const {
    return std::ranges::any_of(Timeline::Get().calls_, [&](const auto& call) {
        return call.owner.get() == this && call.method->name == method;
    });
}

}  // namespace gr
