#pragma once

#include "engine/scene/Component.h"

namespace gr {

class Text;

/// A developer's overlay with the frame rate and the memory in use; see the template Prefab/FPS.
class FPS : public Component {
public:
    /// Seconds over which the rate is averaged.
    float updateInterval = 0.5f;
    int fontsize = 20;
    /// Whether the box shows.
    bool state = false;
    Ref<SceneObject> box;
    Ref<Text> label;
    float fps = 0;

    void OnClicked() { state = !state; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Report();

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};

}  // namespace gr
