/*
 * Adds the rate times the frame's duration to a running offset, and hands it to the renderer's own
 * material late in the frame.
 */
#include "framework/helpers/ScrollingUVs.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(ScrollingUVs, Component, uvAnimationRate, textureName);

void ScrollingUVs::OnLateUpdate() {
    // Advances even while the object has no renderer.
    uvOffset += uvAnimationRate * Clock::Delta();
    if (Renderer* renderer = object().Get<Renderer>()) renderer->OwnMaterial().SetTextureOffset(textureName, uvOffset);
}

}  // namespace gr
