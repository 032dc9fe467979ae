#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class Animator;
class Button;

/// The paid ring-replace button, which also carries out the free replaces of the skill bar and the cube: a spark flies
/// to a ring picked at random, and that ring becomes one whole breakable arc.
class GameProp_Replace : public Component {
public:
    Ref<Button> btn_replace;
    /// Shown while there is a ring to replace.
    Ref<SceneObject> obj_replace;
    /// Shown while the gold does not cover the price.
    Ref<SceneObject> obj_null;
    /// Draws the eye when the player keeps hitting unbreakable glass.
    Ref<Animator> animator_btn;
    /// Seconds of the flight.
    float movetime = 0.5f;

    void OnClickedUseProp();
    /// The spark starts at `fromobj`, or without one at the button.
    void UseProp(Ref<SceneObject> fromobj);

private:
    void OnEnable() override;
    void Refresh();
    /// The point of the stage that lies behind the button.
    Vec3 PointBehindButton() const;
};

}  // namespace gr
