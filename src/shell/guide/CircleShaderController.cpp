/*
 * Drives a circular hole through two material values, its centre and its radius. SetShowGuide
 * places the hole and starts it wide, OnUpdate shrinks it each frame, and the raycast test decides
 * which touches the dimmed image keeps.
 */
#include "shell/guide/CircleShaderController.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/controls/Control.h"

namespace gr {

DESCRIBE(CircleShaderController, Component, _shrinkTime, ClearCircle, SetNoCatch, Target, nocatch, _radius,
         _currentRadius);

void CircleShaderController::SetShowGuide(SceneObject& trans, const SceneObject* lit) {
    Target = trans;
    Lit = lit;
    nocatch = false;
    passAll_ = false;

    const Rect target = trans.rect()->worldBounds();
    const Rect screen = object().rect()->worldBounds();
    // Half the diagonal, so the circle reaches the target's corners: 60 by 80 gives 50.
    _radius = glm::length(target.size()) / 2;
    // The distance to the farthest screen corner, so the hole starts by uncovering the whole
    // screen.
    _currentRadius = glm::length(glm::max(screen.max - target.center(), target.center() - screen.min));
    _shrinkVelocity = 0;
    material().SetVector("_Center", {target.center(), 0, 0});
    material().SetFloat("_Slider", _currentRadius);
}

void CircleShaderController::HoldTouches(double seconds) {
    heldUntil_ = Clock::RealNow() + seconds;
}

bool CircleShaderController::HoldsTouches() const {
    return Clock::RealNow() < heldUntil_;
}

void CircleShaderController::ClearCircle() {
    Target = nullptr;
    Lit = nullptr;
    passAll_ = false;
    material().SetFloat("_Slider", 0);
}

// True means that the image takes the touch, false that it falls through. The order matters: a
// hold on touches outranks `passAll_`, which outranks the target and `nocatch`.
bool CircleShaderController::IsRaycastLocationValid(Vec2 screenPoint, const Camera*) const {
    if (HoldsTouches()) return true;
    if (passAll_) return false;
    if (!Target || nocatch || !ContainsScreenPoint(*Target, screenPoint)) return true;
    return Lit && !OnLitControl(screenPoint);
}

bool CircleShaderController::OnLitControl(Vec2 screenPoint) const {
    return std::ranges::any_of(Lit->GetAllInChildren<Control>(), [&](const Control* control) {
        return control->running() && !control->object().collapsed() &&
               control->TakesTouch(ScreenToLocal(control->object(), screenPoint));
    });
}

void CircleShaderController::OnUpdate() {
    if (!Target) return;
    // One exact step of a critically damped spring.
    const float omega = 2 / std::max(_shrinkTime, 1e-4f);
    // With `_shrinkTime` 0.2, omega is 10; from rest, about 41% of the gap is left after 0.2
    // seconds and 4% after 0.5.
    const float decay = std::exp(-omega * Clock::Delta());
    const float offset = _currentRadius - _radius;
    const float drift = (_shrinkVelocity + omega * offset) * Clock::Delta();
    _shrinkVelocity = (_shrinkVelocity - omega * drift) * decay;
    _currentRadius = _radius + (offset + drift) * decay;
    material().SetFloat("_Slider", _currentRadius);
}

Material& CircleShaderController::material() const {
    return *object().Get<Image>()->material;
}

}  // namespace gr
