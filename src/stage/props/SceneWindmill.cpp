/*
 * Scales the turn by the frame's time, so the speed does not depend on the frame rate.
 */
#include "stage/props/SceneWindmill.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(SceneWindmill, Component, speed, vec3);

void SceneWindmill::OnUpdate() {
    object().Rotate(vec3 * Clock::Delta() * speed);
}

}  // namespace gr
