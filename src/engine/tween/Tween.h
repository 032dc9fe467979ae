#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tweener.h"

namespace gr {

/// A handle to a tween, for setting it up and ending it. It tests true until the tween ends.
///
/// A tween belongs to the object that it changes and ends with it, but outlives deactivation. It takes its start value
/// when its delay ends and eases out-quad unless told otherwise. With a duration of 0 it completes on the next step.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(TweenState& state) : state_(state) {}

    explicit operator bool() const { return state_ && state_->owner; }

    Tween Ease(gr::Ease ease) const { return Set(&TweenState::ease, ease); }
    Tween Delay(float seconds) const { return Set(&TweenState::delay, seconds); }
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const {
        return Set(&TweenState::loops, count).Set(&TweenState::loopMode, mode);
    }

    // Each takes a lambda, or `this` and a method or lambda. Give `this` if it could end before the tweened object.
    template <class... Target>
    Tween OnStart(Target... target) const {
        return Notify(&TweenState::onStart, std::move(target)...);
    }
    template <class... Target>
    Tween OnUpdate(Target... target) const {
        return Notify(&TweenState::onUpdate, std::move(target)...);
    }
    template <class... Target>
    Tween OnComplete(Target... target) const {
        return Notify(&TweenState::onComplete, std::move(target)...);
    }

    /// Stops it where it is. It does not complete.
    void Kill() const { Set(&TweenState::owner, Ref<Object>()); }

private:
    template <class T>
    Tween Set(T TweenState::*field, T value) const {
        if (state_) (*state_).*field = std::move(value);
        return *this;
    }
    template <class Owner, class Function>
    Tween Notify(Callback<> TweenState::*field, Owner* owner, Function function) const {
        return Set(field, Callback<>(owner, std::move(function)));
    }
    template <class Function>
    Tween Notify(Callback<> TweenState::*field, Function function) const {
        return state_ ? Notify(field, state_.get(), std::move(function)) : *this;
    }

    Ref<TweenState> state_;
};

namespace tween {

/// Calls `apply` with the eased progress, 0 to 1.
Tween Progress(Object& owner, float seconds, std::function<void(float)> apply);

/// Blends from what `get()` returns to `to`, through `set(value)`.
template <class T, class Getter, class Setter>
Tween Value(Object& owner, Getter get, Setter set, T to, float seconds) {
    return Tween(Tweener::Get().Add(owner, seconds, [=]() -> TweenState::Apply {
        return [=, from = T(get())](float t) { set(t == 1 ? to : from + (to - from) * t); };
    }));
}

/// Blends a float, vector or colour that is a member of `owner`: `tween::Field(*image, image->color, red, 0.2f)`.
template <class T>
Tween Field(Object& owner, T& field, std::type_identity_t<T> to, float seconds) {
    return Value<T>(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// Fades anything that has a `color`.
template <class Tinted>
Tween Fade(Tinted& target, float alpha, float seconds) {
    return Field(target, target.color.a, alpha, seconds);
}

template <class Tinted>
Tween Tint(Tinted& target, Color color, float seconds) {
    return Field(target, target.color, color, seconds);
}

/// Counts in whole numbers.
Tween Count(Object& owner, int from, int to, float seconds, std::function<void(int)> show);

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
/// Along one axis (0 x, 1 y, 2 z), leaving the others to whoever moves them.
Tween LocalMoveAxis(SceneObject& object, int axis, float to, float seconds);
Tween AnchoredMove(SceneObject& object, Vec2 to, float seconds);
Tween LocalScale(SceneObject& object, Vec3 to, float seconds);

// By the shortest way.
Tween Rotate(SceneObject& object, Quat to, float seconds);
Tween LocalRotate(SceneObject& object, Quat to, float seconds);
/// By any amount, full turns included, about the object's own axes.
Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds);

// To `to` in `hops` arches, each `height` high along y. Linear unless told otherwise.
Tween Jump(SceneObject& object, Vec3 to, float height, int hops, float seconds);
Tween LocalJump(SceneObject& object, Vec3 to, float height, int hops, float seconds);

// From where the object is, through the points.
Tween FollowPath(SceneObject& object, std::vector<Vec3> points, float seconds, PathKind kind, int resolution = 10);
Tween FollowLocalPath(SceneObject& object, std::vector<Vec3> points, float seconds, PathKind kind, int resolution = 10);

/// Kills every tween that belongs to `owner`. Those of an object and those of its components are apart.
void Kill(const Object& owner);
bool IsTweening(const Object& owner);

}  // namespace tween
}  // namespace gr
