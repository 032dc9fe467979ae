/*
 * Shows two slider values as text and plays them as a timed series of vibrations. The labels
 * follow the sliders through the change handlers, while one named routine sends the pulses. That
 * routine reads both sliders once at its start, so moving them during a series changes the labels
 * but not the pulses.
 */
#include "shell/testing/TestVibrator.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"

namespace gr {

DESCRIBE(TestVibrator, Component, slider_amplitude, text_sider_amplitude, slider_milliseconds, text_sider_milliseconds,
         OnValueChange_Sider_amplitude, OnValueChange_Sider_milliseconds, StartVibrator, Pulse);

void TestVibrator::OnStart() {
    // Fills both labels at once, since the handlers otherwise wait for a slider to move.
    OnValueChange_Sider_amplitude();
    OnValueChange_Sider_milliseconds();
}

void TestVibrator::OnValueChange_Sider_amplitude() {
    text_sider_amplitude->text = FloatText(slider_amplitude->Value());
}

void TestVibrator::OnValueChange_Sider_milliseconds() {
    text_sider_milliseconds->text = FloatText(slider_milliseconds->Value());
}

void TestVibrator::StartVibrator() {
    StopRoutine("BuyAnimator");
    StartRoutine("BuyAnimator", BuyAnimator());
}

Routine TestVibrator::BuyAnimator() {
    constexpr int kPulses = 10;
    const auto time = static_cast<int64_t>(slider_milliseconds->Value());
    const auto amplitude = static_cast<int>(slider_amplitude->Value());
    for (int i = 0; i < kPulses; ++i) {
        // No wait comes before the first pulse, so ten pulses take nine waits, about 0.9 seconds.
        if (i > 0) co_await Seconds(0.1f);
        Pulse(time, amplitude);
    }
}

void TestVibrator::Pulse(int64_t time, int amplitude) {
    plugin_.IniAnroid();
    plugin_.StartShock(time, amplitude);
}

}  // namespace gr
