/*
 * Builds the ready-made tweens, each from a function that gives a value for the eased progress.
 * For scene objects, Drive joins such a function to a Channel, a getter and setter pair, and
 * registers it with the Tweener. The work has two stages: when the tween begins, the start value
 * is read and the function made from it; after that only the function runs. Progress can go beyond
 * 0 to 1 on some easing curves, so each function has to cope with that.
 */
#include "engine/tween/Tween.h"

namespace gr::tween {
namespace {

/// One of an object's values, as its getter and setter.
template <class T>
struct Channel {
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};

constexpr Channel<Vec3> kPosition{&SceneObject::position, &SceneObject::SetPosition};
constexpr Channel<Vec3> kLocalPosition{&SceneObject::localPosition, &SceneObject::SetLocalPosition};
constexpr Channel<Vec3> kLocalScale{&SceneObject::localScale, &SceneObject::SetLocalScale};
constexpr Channel<Quat> kRotation{&SceneObject::rotation, &SceneObject::SetRotation};
constexpr Channel<Quat> kLocalRotation{&SceneObject::localRotation, &SceneObject::SetLocalRotation};

/// Drives a channel by the function of progress that `plan(startValue)` returns.
template <class T, class Plan>
Tween Drive(SceneObject& object, Channel<T> channel, float seconds, Plan plan) {
    // The outer lambda runs once, when the tween begins, so the start value includes whatever
    // happened to the object during the delay. The inner one runs on every update and sets the
    // value.
    return Tween(Tweener::Get().Add(object, seconds, [=, &object]() -> TweenState::Apply {
        return
            [channel, &object, valueAt = plan((object.*channel.get)())](float t) { (object.*channel.set)(valueAt(t)); };
    }));
}

Tween Straight(SceneObject& object, Channel<Vec3> channel, Vec3 to, float seconds) {
    return Drive(object, channel, seconds, [to](Vec3 from) { return [=](float t) { return glm::mix(from, to, t); }; });
}

Tween Turn(SceneObject& object, Channel<Quat> channel, Quat to, float seconds) {
    // Slerp takes the shorter way round, so this cannot make a turn of more than 180 degrees;
    // RotateBy can.
    return Drive(object, channel, seconds,
                 [to](Quat from) { return [=](float t) { return glm::slerp(from, to, t); }; });
}

Tween Hop(SceneObject& object, Channel<Vec3> channel, Vec3 to, float height, int hops, float seconds) {
    const auto plan = [=](Vec3 from) {
        return [=](float t) {
            // The phase runs from 0 to 1 in each hop, and 4 * phase * (1 - phase) peaks at 1 in
            // the middle. With 2 hops, t = 0.25 gives phase 0.5 and the full height; t = 1 gives
            // phase 0, so the last hop lands on the target.
            const float phase = glm::fract(t * static_cast<float>(hops));
            return glm::mix(from, to, t) + Vec3(0, 4 * height * phase * (1 - phase), 0);
        };
    };
    // Linear progress gives every hop the same time.
    return Drive(object, channel, seconds, plan).Ease(Ease::Linear);
}

Tween Follow(SceneObject& object, Channel<Vec3> channel, std::vector<Vec3> points, float seconds, PathKind kind,
             int resolution) {
    return Drive(object, channel, seconds, [=, points = std::move(points)](Vec3 from) {
        std::vector<Vec3> route = points;
        // The route has to start where the object is, or it would jump on the first update. A
        // first point equal to that place is not doubled, and with no points at all the object
        // stays put.
        if (route.empty() || route.front() != from) route.insert(route.begin(), from);
        // The path is built once per tween. Path::At clamps its fraction, so a curve that
        // overshoots waits at the end of the route instead of leaving it.
        return [path = Path(route, kind, resolution)](float t) { return path.At(t); };
    });
}

}  // namespace

Tween Progress(Object& owner, float seconds, std::function<void(float)> apply) {
    return Tween(Tweener::Get().Add(owner, seconds, [apply = std::move(apply)] { return apply; }));
}

Tween Count(Object& owner, int from, int to, float seconds, std::function<void(int)> show) {
    return Progress(owner, seconds, [=, show = std::move(show)](float t) {
        // Clamped so that an overshooting curve shows no number outside the range, and blended in
        // double because a float cannot hold every whole number above 16777216. From 0 to 5, t =
        // 0.5 gives 2.5 and shows 3.
        show(static_cast<int>(std::round(std::lerp(from, to, double{Clamp01(t)}))));
    });
}

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, kPosition, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, kLocalPosition, to, seconds);
}

Tween LocalMoveAxis(SceneObject& object, int axis, float to, float seconds) {
    return Drive(object, kLocalPosition, seconds, [=, &object](Vec3 from) {
        return [=, &object](float t) {
            // Reads the position afresh on each update and replaces one coordinate, so tweens on
            // different axes can run on one object together.
            Vec3 position = object.localPosition();
            position[axis] = glm::mix(from[axis], to, t);
            return position;
        };
    });
}

Tween AnchoredMove(SceneObject& object, Vec2 to, float seconds) {
    UiRect& rect = object.EnsureRect();
    // Blends the anchored position, not the local one. The setter adds the rectangle's current
    // origin, so the target stays right even if the parent is resized on the way.
    return Value(
        object, [&rect] { return rect.anchoredPosition(); }, [&rect](Vec2 at) { rect.SetAnchoredPosition(at); }, to,
        seconds);
}

Tween LocalScale(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, kLocalScale, to, seconds);
}

Tween Rotate(SceneObject& object, Quat to, float seconds) {
    return Turn(object, kRotation, to, seconds);
}

Tween LocalRotate(SceneObject& object, Quat to, float seconds) {
    return Turn(object, kLocalRotation, to, seconds);
}

Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds) {
    // Scales the angles instead of blending two rotations, so full turns survive: 720 degrees at t
    // = 0.25 is a half turn. Multiplying on the right turns the object about its own axes.
    return Drive(object, kLocalRotation, seconds,
                 [degrees](Quat from) { return [=](float t) { return from * FromEuler(degrees * t); }; });
}

Tween Jump(SceneObject& object, Vec3 to, float height, int hops, float seconds) {
    return Hop(object, kPosition, to, height, hops, seconds);
}

Tween LocalJump(SceneObject& object, Vec3 to, float height, int hops, float seconds) {
    return Hop(object, kLocalPosition, to, height, hops, seconds);
}

Tween FollowPath(SceneObject& object, std::vector<Vec3> points, float seconds, PathKind kind, int resolution) {
    return Follow(object, kPosition, std::move(points), seconds, kind, resolution);
}

Tween FollowLocalPath(SceneObject& object, std::vector<Vec3> points, float seconds, PathKind kind, int resolution) {
    return Follow(object, kLocalPosition, std::move(points), seconds, kind, resolution);
}

void Kill(const Object& owner) {
    Tweener::Get().Kill(owner);
}

bool IsTweening(const Object& owner) {
    return Tweener::Get().IsTweening(owner);
}

}  // namespace gr::tween
