/*
 * Fades the path's particles out over one second with a routine that hides the object at its end;
 * enabling the object again restores full alpha.
 */
#include "stage/path/C3EffectPath.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(C3EffectPath, Component, CloseParticle);

void C3EffectPath::CloseParticle() {
    // A repeated call restarts the fade from the beginning instead of running two at once.
    StopAllRoutines();
    if (running()) StartRoutine(ChangeColor());
}

Routine C3EffectPath::ChangeColor() {
    for (float elapsed = 0; elapsed < 1;) {
        elapsed += Clock::Delta();
        // Clamping makes the last step end at 0: with frames of 0.4 seconds the alphas are 0.6,
        // 0.2 and 0.
        SetAlpha(Clamp01(1 - elapsed));
        co_await NextFrame();
    }
    object().SetActive(false);
}

void C3EffectPath::SetAlpha(float alpha) {
    if (auto* particle = object().GetInChildren<ParticleSystem>()) particle->startColor = Color(1, 1, 1, alpha);
}

}  // namespace gr
