#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gr {

/// The fire button: one ball to a press, or a stream of them while it is held during continuous fire.
class GameFire : public Component {
public:
    std::string sound_ball = "ball_enter";
    /// Seconds between the balls of that stream.
    float waitTime = 0.5f;

    void OnPointDown();
    void OnPointUp() { StopAllRoutines(); }

private:
    Routine FireContinuous();
    void Fire();
};

}  // namespace gr
