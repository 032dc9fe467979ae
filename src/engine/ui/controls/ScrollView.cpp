/*
 * Moves content with the finger, lets it coast and spring back afterwards, and keeps the bar in
 * step. The drag methods place the content, OnUpdate measures its speed meanwhile, and Coast
 * spends that speed once the drag is over. Limits come from Range, worked out anew at each use,
 * and moves go through MoveTo, which leaves a locked axis alone.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/controls/ScrollBar.h"

namespace gr {
namespace {

/// The part of its speed that coasting content has left after a second.
constexpr float kSpeedKept = 0.1f;
/// Units a second below which it stops.
constexpr float kSlowest = 8;
/// Per second: how fast it springs back, and how fast the measured speed follows the finger.
constexpr float kSpring = 14;
constexpr float kSpeedResponse = 25;
/// The farthest that the content can be pulled past an end, in units.
constexpr float kLongestPull = 200;

}  // namespace

DESCRIBE(ScrollView, UiElement, content, horizontal, vertical, inertia, centred, verticalBar, NormalizedPosition);

void ScrollView::OnWake() {
    if (verticalBar) verticalBar->onValueChanged.Add(this, &ScrollView::OnBarMoved);
    if (content) return void(content->EnsureRect());
    Log::Error("{}: a scroll view needs content", object().path());
    // Range, MoveTo and OnUpdate use content without a check.
    SetEnabled(false);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = Vec2(0);
}

// The positions that content may take. At the list's start x is at its maximum and y at its
// minimum; scrolling on lowers x and raises y. A view 400 high with content of 1000 lets y rise by
// 600; centred content of 300 has 100 to spare and sits 50 lower.
Rect ScrollView::Range() const {
    const Rect view = bounds(), inner = content->EnsureRect().bounds();
    const Vec2 hidden = glm::max(inner.size() - view.size(), 0.0f);
    const float spare = centred ? std::max(view.size().y - inner.size().y, 0.0f) : 0;
    const Vec2 topLeft(view.min.x - inner.min.x, view.max.y - inner.max.y - spare / 2);
    return {topLeft - Vec2(hidden.x, 0), topLeft + Vec2(0, hidden.y)};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    Vec2 result(0, 1);
    // An axis with nothing hidden keeps its default, left or top, which also avoids dividing by
    // zero.
    for (int axis : {0, 1})
        if (range.size()[axis] > 0) result[axis] = (range.max[axis] - position()[axis]) / range.size()[axis];
    return result;
}

void ScrollView::SetPosition(int axis, float normalized) {
    const Rect range = Range();
    Vec2 target = position();
    target[axis] = glm::mix(range.max[axis], range.min[axis], normalized);
    velocity_ = Vec2(0);
    MoveTo(target);
}

void ScrollView::MoveTo(Vec2 target) {
    const Vec3 from = content->localPosition();
    const Vec3 to(horizontal ? target.x : from.x, vertical ? target.y : from.y, from.z);
    if (to != from) content->SetLocalPosition(to);
}

void ScrollView::OnBeginDrag(const Touch& touch) {
    dragging_ = true;
    velocity_ = Vec2(0);
    lastPosition_ = position();
    // Measured from where the finger first pressed, so the distance it moved before the drag began
    // is not lost.
    grip_ = position() - ScreenToLocal(object(), touch.pressPosition);
}

void ScrollView::OnDrag(const Touch& touch) {
    if (!dragging_) return;
    const Rect range = Range();
    const Vec2 wanted = ScreenToLocal(object(), touch.position) + grip_;
    const Vec2 allowed = glm::clamp(wanted, range.min, range.max);
    const Vec2 pull = (wanted - allowed) / 2.0f;
    // Resistance grows with the pull: a finger 400 past the end gives a pull of 200, which moves
    // the content 200 / (1 + 1) = 100. The result nears kLongestPull but never reaches it.
    MoveTo(allowed + pull / (1.0f + glm::abs(pull) / kLongestPull));
}

void ScrollView::OnEndDrag(const Touch&) {
    dragging_ = false;
}

void ScrollView::OnUpdate() {
    const float seconds = Clock::Delta();
    if (dragging_ && seconds > 0) {
        // Blends in the newest speed, by half at 0.02 seconds. A finger that rests before lifting
        // lets the speed die away, so the content is not flung.
        velocity_ = Lerp(velocity_, (position() - lastPosition_) / seconds, seconds * kSpeedResponse);
        lastPosition_ = position();
    } else if (inertia) {
        Coast(seconds);
    }
    if (!verticalBar) return;
    // SetValue raises the event that OnBarMoved listens to. Without this flag the value would come
    // back as a new position, and setting one stops the coasting.
    movingBar_ = true;
    verticalBar->SetVisiblePart(bounds().size().y / std::max(content->rect()->size().y, 1.0f));
    verticalBar->SetValue(NormalizedPosition().y);
    movingBar_ = false;
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    // Being exponential, the decay does not depend on the frame rate; about half of an overshoot
    // is left after 0.05 seconds.
    const float spring = std::exp(-kSpring * seconds);
    Vec2 target = position() + velocity_ * seconds;
    for (int axis : {0, 1}) {
        const float allowed = std::clamp(target[axis], range.min[axis], range.max[axis]);
        const float beyond = (target[axis] - allowed) * spring;
        // Past an end the speed dies faster than the overshoot. Within the range 800 units a
        // second become 80 after one second.
        velocity_[axis] *= beyond != 0 ? spring * spring : std::pow(kSpeedKept, seconds);
        if (std::abs(velocity_[axis]) < kSlowest) velocity_[axis] = 0;
        // Snaps the last tenth of a unit, as the decay alone would take many more frames to
        // settle.
        target[axis] = std::abs(beyond) < 0.1f ? allowed : allowed + beyond;
    }
    MoveTo(target);
}

void ScrollView::OnBarMoved(float value) {
    if (!movingBar_) SetVerticalPosition(value);
}

}  // namespace gr
