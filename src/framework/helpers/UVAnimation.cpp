/*
 * Slides the main texture of the object's renderer by a running offset. OnEnable finds the
 * renderer and restarts offset and clock, OnUpdate advances and shows, and OnDisable shows offset
 * zero again.
 */
#include "framework/helpers/UVAnimation.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(UVAnimation, Component, pauseTimer, uvDefaultTiling, uvDefaultOffset, uvOffsetSpeed, matDefaultColor);

void UVAnimation::OnEnable() {
    _renderer = object().Get<Renderer>();
    if (!_renderer) return SetEnabled(false);
    m_offset = uvDefaultOffset;
    // Without this, the time spent disabled would count as one long step.
    lastRealTime_ = Clock::RealNow();
    Show(Vec2(0));
}

void UVAnimation::OnUpdate() {
    // Read in each update, even when unused, so that clearing pauseTimer later causes no jump.
    const auto realDelta = static_cast<float>(Clock::RealNow() - std::exchange(lastRealTime_, Clock::RealNow()));
    if (uvOffsetSpeed != Vec2(0)) {
        m_offset += uvOffsetSpeed * (pauseTimer ? Clock::Delta() : realDelta);
        // Drops whole turns and keeps the sign: 1.25 becomes 0.25, and -1.25 becomes -0.25.
        for (float* coordinate : {&m_offset.x, &m_offset.y})
            if (std::abs(*coordinate) > 1) *coordinate -= std::trunc(*coordinate);
    }
    Show(m_offset);
}

void UVAnimation::OnDisable() {
    Show(Vec2(0));
}

void UVAnimation::Show(Vec2 offset) {
    if (!_renderer) return;
    Material& material = _renderer->OwnMaterial();
    material.SetColor("_TintColor", matDefaultColor);
    material.SetTextureScale("_MainTex", uvDefaultTiling);
    material.SetTextureOffset("_MainTex", offset);
}

}  // namespace gr
