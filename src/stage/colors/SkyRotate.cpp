/*
 * Adds up frame time as an angle for the sky material.
 */
#include "stage/colors/SkyRotate.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/Skybox.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(SkyRotate, Component);

void SkyRotate::OnUpdate() {
    // The wrap keeps the float small: 359.5 plus 1 becomes 0.5.
    angle_ = std::fmod(angle_ + Clock::Delta(), 360.0f);
    if (const Skybox* sky = object().Get<Skybox>(); sky && sky->material) sky->material->SetFloat("_Rotation", angle_);
}

}  // namespace gr
