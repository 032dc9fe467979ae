/*
 * Moves the bodies that are not kinematic along straight lines, one fixed step at a time, and
 * settles what their balls meet, nearest first. Step calls Move for each, Move has FindMeetings
 * fill a sorted list of touches, and that tests one collider at a time through Cast, which Raycast
 * shares. After the moves Step records where the colliders stand, for the next step to compare
 * with. Interpolate places the objects between the last two step positions.
 */
#include "engine/physics/Physics.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/SceneObject.h"

namespace gr {
namespace {

/// A collider that has moved farther than this in one step was put there; it did not pass through what lies between.
constexpr float kLongestCarry = 1;
// Wider than the 0.002 within which a Sweep counts shapes as touching, so the box test in Cast
// does not drop such a touch.
constexpr float kReachMargin = 0.005f;

// A body's own collider is no obstacle, even when the body is kinematic.
bool IsObstacle(const Collider& collider) {
    return !collider.object().collapsed() && !collider.object().Get(TypeOf<RigidBody>());
}

void Report(SceneObject& to, SceneObject& other, bool trigger) {
    to.TellComponents([&](Component& component) { trigger ? component.OnTrigger(other) : component.OnContact(other); });
}

}  // namespace

std::optional<Sweep::Touch> Physics::Cast(const Collider& collider, Vec3 from, Vec3 to, float radius) {
    const Mat4 toLocal = collider.object().worldToLocal();
    const Vec3 a = toLocal * Vec4(from, 1);
    const Vec3 b = toLocal * Vec4(to, 1);
    const Mat3 rows = glm::transpose(Mat3(toLocal));
    // In local space the ball becomes an ellipsoid, whose half-width along an axis is the radius
    // times the length of that matrix row. With radius 1 and an object scaled by 2, it is 1.005 *
    // 0.5 = 0.5025.
    const Vec3 reach = (radius + kReachMargin) * Vec3(glm::length(rows[0]), glm::length(rows[1]), glm::length(rows[2]));
    const Bounds near{glm::min(a, b) - reach, glm::max(a, b) + reach};
    if (!Overlap(near, collider.LocalBounds())) return std::nullopt;

    Sweep sweep(from, to, radius);
    collider.Meet(sweep, near);
    return sweep.first();
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers, float radius) {
    std::optional<RayHit> nearest;
    direction = Normalized(direction);
    for (Collider* collider : Get().colliders_) {
        if (!layers.Has(collider->object().layer) || !IsObstacle(*collider)) continue;
        if (const auto touch = Cast(*collider, origin, origin + direction * reach, radius)) {
            // The next collider is swept only as far as this hit. From reach 10, a touch at 0.3
            // leaves 3, and one at 0.5 of that leaves 1.5.
            reach *= touch->fraction;
            nearest = {collider, origin + direction * reach, touch->normal, reach};
        }
    }
    return nearest;
}

void Physics::Step(float seconds) {
    // Paused steps count too, so placements from before a pause are out of date and carry no ball.
    ++step_;
    if (paused) return;
    moving_.clear();
    // Listeners may change `bodies_` during the moves, so the loop below runs over this copy.
    for (RigidBody* body : bodies_)
        if (!body->kinematic) moving_.emplace_back(body);
    if (moving_.empty()) return;

    for (const Ref<RigidBody>& body : moving_)
        if (body->running() && !body->kinematic && !paused) Move(*body, seconds);
    for (Collider* collider : colliders_) {
        collider->lastPlacement_ = collider->object().localToWorld();
        collider->lastStep_ = step_;
    }
}

// The sweep is made as each collider sees it: the ball's start is carried along by the collider's own last move.
void Physics::FindMeetings(const RigidBody& body, float radius, Vec3 to) {
    for (Collider* collider : colliders_) {
        if (!IsObstacle(*collider)) continue;
        Vec3 from = body.current_;
        const Mat4& placement = collider->object().localToWorld();
        if (collider->lastStep_ == step_ - 1 && collider->lastPlacement_ != placement) {
            // If a wall moves from x = 0 to 0.2 beside a still ball at x = 1, the sweep runs from
            // 1.2 to 1, which is the ball's motion relative to the wall.
            const Vec3 carried = placement * (glm::affineInverse(collider->lastPlacement_) * Vec4(from, 1));
            if (glm::distance(carried, from) < kLongestCarry) from = carried;
        }
        if (const auto touch = Cast(*collider, from, to, radius)) {
            const auto fractionOf = [](const Meeting& meeting) { return meeting.touch.fraction; };
            meetings_.insert(std::ranges::upper_bound(meetings_, touch->fraction, {}, fractionOf), {collider, *touch});
        }
    }
}

void Physics::Move(RigidBody& body, float seconds) {
    body.Adopt();
    const Vec3 from = body.current_;
    const Vec3 to = from + body.velocity * seconds;
    const SphereCollider* ball = body.object().Get<SphereCollider>();

    meetings_.clear();
    // Without a running ball the list stays empty: the body moves unhindered, its old touches are
    // forgotten, and the loop below never uses a null `ball`.
    if (ball && ball->running() && !body.object().collapsed()) FindMeetings(body, ball->worldRadius(), to);
    std::erase_if(body.touching_, [&](const Ref<Collider>& collider) {
        return std::ranges::find(meetings_, collider, &Meeting::collider) == meetings_.end();
    });
    body.previous_ = from;
    body.current_ = to;
    body.Show(to);

    // A listener may switch off, move or stop anything, so each meeting is checked again when its turn comes.
    for (const auto& [collider, touch] : meetings_) {
        if (!ball->running() || body.kinematic) break;
        if (!collider->running()) continue;

        const bool trigger = ball->trigger || collider->trigger;
        const float approach = -glm::dot(body.velocity, touch.normal);
        // A ball that overlaps a surface meets it at fraction 0 whichever way it goes, so one that
        // is leaving must not be held.
        const bool blocks = !trigger && approach > 1e-4f;
        if (blocks) {
            // With velocity (3, -4, 0), normal (0, 1, 0) and bounciness 0.5, approach is 4 and 6
            // is added along the normal, giving (3, 2, 0). The rest of the step's travel is
            // dropped.
            body.velocity += touch.normal * approach * (1 + body.bounciness);
            body.previous_ = body.current_ = Lerp(from, to, touch.fraction);
            body.Show(body.current_);
        }
        if (std::ranges::find(body.touching_, collider) == body.touching_.end()) {
            body.touching_.push_back(collider);
            Report(body.object(), collider->object(), trigger);
            Report(collider->object(), body.object(), trigger);
        }
        if (blocks) break;
    }
}

void Physics::Interpolate(float fraction) {
    if (paused) return;
    for (RigidBody* body : bodies_) {
        if (body->kinematic) continue;
        body->Adopt();
        body->Show(Lerp(body->previous_, body->current_, fraction));
    }
}

}  // namespace gr
