#pragma once

#include "engine/scene/Component.h"
#include "framework/VibrationPlugin.h"

namespace gr {

class Slider;
class Text;

/// The developers' panel for feeling out the length and the strength of a vibration.
class TestVibrator : public Component {
public:
    Ref<Slider> slider_amplitude;
    Ref<Text> text_sider_amplitude;
    Ref<Slider> slider_milliseconds;
    Ref<Text> text_sider_milliseconds;

    void OnValueChange_Sider_amplitude();
    void OnValueChange_Sider_milliseconds();
    /// Starts a series of pulses, in place of one that runs.
    void StartVibrator();
    void Pulse(int64_t time, int amplitude);

private:
    void OnStart() override;
    Routine BuyAnimator();

    VibrationPlugin plugin_;
};

}  // namespace gr
