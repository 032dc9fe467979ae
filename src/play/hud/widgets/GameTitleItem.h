#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace gr {

class Text;

/// One title of a GameTitle. It slides in from one side, and out to the other, where it destroys itself.
class GameTitleItem : public Component {
public:
    Ref<Text> text_name;
    /// Seconds of each slide.
    float movetime = 0.5f;
    Vec3 pos_enter{150, 0, 0};
    Vec3 pos_exit{-150, 0, 0};

    void PlayEnter(const std::string& val);
    void PlayExit();
};

}  // namespace gr
