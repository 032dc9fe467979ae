#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/reflect/TypeInfo.h"
#include "engine/scene/Routine.h"

namespace gr {

class SceneObject;

/// A piece of behaviour on a scene object. Every class derived from it needs a DESCRIBE.
///
/// A component wakes once, when its object is first active in the scene and all its fields are set. It is enabled at
/// every activation, at once, and starts once, before its first update.
class Component : public Object {
public:
    SceneObject& object() const { return *object_; }
    const TypeInfo& type() const { return *type_; }
    std::string label() const override;

    /// The component's own switch.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Switched on, on an object that is active in the scene: between OnEnable and OnDisable.
    bool running() const { return running_; }

    /// Runs the routine to its first wait. It ends when the object is deactivated, and cannot start on an inactive one.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    /// The same under a name, which must be a literal.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls a described method after `seconds` of game time. Delayed calls outlive deactivation.
    void CallAfter(std::string_view method, float seconds);
    void CallRepeating(std::string_view method, float firstSeconds, float everySeconds);
    void CancelCalls(std::string_view method);
    void CancelAllCalls();
    bool IsCallPending(std::string_view method) const;

    /// Subscribes a method of this component, or a lambda, until the component is next disabled.
    template <class Self, class Method, class... Args>
    void ListenWhileEnabled(Event<Args...>& event, Method Self::*method) {
        event.Add(Callback<Args...>(static_cast<Self*>(this), method).During(enabledSpan_.watch()));
    }
    template <class... Args, std::invocable<Args...> Function>
    void ListenWhileEnabled(Event<Args...>& event, Function function) {
        event.Add(Callback<Args...>(this, std::move(function)).During(enabledSpan_.watch()));
    }

    // Told by the engine to every running component of the object concerned.
    /// A solid collider of this object began to touch one of `other`.
    virtual void OnContact(SceneObject& /*other*/) {}
    /// The same where one of the two colliders is a trigger.
    virtual void OnTrigger(SceneObject& /*other*/) {}
    /// The app went to the background (true) or came back.
    virtual void OnBackground(bool /*inBackground*/) {}
    /// The object, or one of its ancestors, got another parent.
    virtual void OnParentChanged() {}
    /// The object's UI rectangle changed size.
    virtual void OnResized() {}

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Timeline;

    enum Phase { kFixedStep, kUpdate, kLateUpdate, kPhaseCount };

    // A component that does not override one of these is asked once and then left alone.
    virtual void OnFixedStep() { wants_[kFixedStep] = false; }
    virtual void OnUpdate() { wants_[kUpdate] = false; }
    virtual void OnLateUpdate() { wants_[kLateUpdate] = false; }

    void WakeIfDue();
    /// Runs the hooks that bring the component in line with its switch and its object.
    void Refresh();

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    Lifetime enabledSpan_;
    Lifetime routineSpan_;
    bool enabled_ = true;
    bool running_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool wants_[kPhaseCount] = {true, true, true};
    bool listed_[kPhaseCount] = {};
};

}  // namespace gr
