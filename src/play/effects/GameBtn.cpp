/*
 * SetValue switches the button, its images and its glow, and starts or stops the countdown. The
 * countdown drains the bar frame by frame, switches the button off through SetValue and then calls
 * OnFalse.
 */
#include "play/effects/GameBtn.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"

namespace gr {

DESCRIBE(GameBtn, Component, btn, imgs, color_false, slider_pro, img_light, light_color, light_time, waitTime,
         SetValue);

void GameBtn::OnStart() {
    tween::Fade(*img_light, light_color.a, light_time).Loops(Tween::kForever, LoopMode::Yoyo);
}

void GameBtn::SetValue(bool state) {
    btn->interactable = state;
    img_light->SetEnabled(state);
    for (const Ref<Image>& image : imgs) image->color = state ? kWhite : color_false;
    // Switching on again restarts the countdown from the full time, as the old one would otherwise
    // drain the same bar.
    StopAllRoutines();
    if (!state)
        slider_pro->SetValue(0);
    else if (object().active())
        StartRoutine(UpdateSlider());
}

Routine GameBtn::UpdateSlider() {
    // Stops when no more than one frame is left, so the bar never gets a negative value;
    // SetValue(false) then empties it.
    for (float remaining = waitTime; remaining > Clock::Delta();) {
        remaining -= Clock::Delta();
        slider_pro->SetValue(remaining / waitTime);
        co_await NextFrame();
    }
    SetValue(false);
    OnFalse();
}

}  // namespace gr
