#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Touch.h"

namespace gr {

class Material;

/// The hole of light in the tutorial's dimmed background. It closes in on a target from beyond the screen's corners,
/// and lets touches on the target through.
class CircleShaderController : public Component, public TouchFilter {
public:
    /// Roughly the seconds in which it closes in.
    float _shrinkTime = 0.2f;

    /// `trans` is an object of the UI. With `lit`, a touch in the hole passes only where one of the controls of `lit`
    /// (or below it) takes it, so that a touch beside the lit button does not reach what lies under it.
    void SetShowGuide(SceneObject& trans, const SceneObject* lit = nullptr);
    /// Stops touches in the hole too, until the next target.
    void SetNoCatch() { nocatch = true; }
    /// Lets every touch through, hole or not, until the next target or `ClearCircle`.
    void SetPassAll() { passAll_ = true; }
    /// Takes every touch for that many seconds of real time, whatever else it lets through.
    void HoldTouches(double seconds);
    bool HoldsTouches() const;
    void ClearCircle();

    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* camera) const override;

private:
    DESCRIBED

    void OnUpdate() override;
    Material& material() const;
    bool OnLitControl(Vec2 screenPoint) const;

    Ref<SceneObject> Target;
    Ref<const SceneObject> Lit;
    bool nocatch = false;
    bool passAll_ = false;
    /// Real time.
    double heldUntil_ = 0;
    // In canvas units.
    float _radius = 0;
    float _currentRadius = 0;
    float _shrinkVelocity = 0;
};

}  // namespace gr
