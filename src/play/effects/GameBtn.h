#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

class Button;
class Image;
class Slider;

/// A button that, once switched on, stays usable while a bar drains. Times are seconds.
class GameBtn : public Component {
public:
    Ref<Button> btn;
    /// White while it is on.
    std::vector<Ref<Image>> imgs;
    Color color_false{0.5f, 0.5f, 0.5f, 1};
    Ref<Slider> slider_pro;
    /// A glow that pulses to the alpha of `light_color` and back.
    Ref<Image> img_light;
    Color light_color{1};
    float light_time = 0.5f;
    float waitTime = 5;
    /// Called when the time has run out.
    Callback<> OnFalse;

    void SetValue(bool state);

private:
    void OnStart() override;
    Routine UpdateSlider();
};

}  // namespace gr
