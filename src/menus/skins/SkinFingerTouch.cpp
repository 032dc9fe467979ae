/*
 * Stops the model's own rotators when a finger lands, turns the model by the finger's movement
 * each frame, and starts the rotators again on release or when disabled.
 */
#include "menus/skins/SkinFingerTouch.h"

#include "engine/core/reflect/Describe.h"
#include "engine/platform/Input.h"
#include "menus/skins/SkinCameraController.h"
#include "play/effects/BulletEffect.h"
#include "stage/props/SceneWindmill.h"

namespace gr {

DESCRIBE(SkinFingerTouch, Component, cur_skin, SetValue);

void SkinFingerTouch::SetValue() {
    cur_skin = SkinCameraController::instance().curSkin;
}

void SkinFingerTouch::OnUpdate() {
    const Input::Primary& finger = Input::primary();
    if (finger.pressed) SetSpinning(false);
    if (startPos && finger.held && cur_skin && cur_skin->trans_model) {
        // The exchange stores the new position while handing back the old one, so each frame adds
        // only its own movement.
        const Vec2 deltaPos = finger.position - *std::exchange(startPos, finger.position);
        SceneObject& model = *cur_skin->trans_model;
        // Multiplying from the left turns about the world's axes, however the model already lies.
        // Ten pixels to the right give -10 degrees about y.
        model.SetRotation(FromEuler({deltaPos.y, 0, 0}) * FromEuler({0, -deltaPos.x, 0}) * model.rotation());
    }
    if (finger.released && !finger.held) SetSpinning(true);
}

void SkinFingerTouch::SetSpinning(bool spinning) {
    startPos = spinning ? std::nullopt : std::optional(Input::primary().position);
    if (!cur_skin) return;
    for (const auto& rotator : cur_skin->comp_rotate) rotator->SetEnabled(spinning);
}

}  // namespace gr
