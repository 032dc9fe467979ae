/*
 * Checks that pressing the vibration tester again replaces the running series instead of adding to
 * it.
 */
#include "engine/core/Json.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "shell/testing/TestVibrator.h"
#include "standins/ScriptedBridge.h"
#include "support/EngineFixture.h"
#include "support/JavaCallRecorder.h"

namespace gr {
namespace {

using TestVibratorTest = EngineFixture;

TEST_F(TestVibratorTest, ASecondPressStartsTheSeriesOfTenAgain) {
    config.java = std::make_shared<ScriptedBridge>();
    // The bridge is set in the config, so the engine must start anew to use it.
    Restart();
    JavaCallRecorder recorder;
    TestVibrator& tester = *Scene::Spawn("Scene/TestVibrator")->GetInChildren<TestVibrator>();
    tester.StartVibrator();
    Run(0.35f);
    recorder.Take();

    tester.slider_milliseconds->SetValue(50);
    tester.slider_amplitude->SetValue(3.7f);
    EXPECT_EQ(tester.text_sider_amplitude->text, "3.7");
    tester.StartVibrator();
    Run(2);
    // Exactly ten calls mean the first series stopped. The label shows 3.7, but the call gets 3.
    EXPECT_EQ(recorder.Take(), Json(10, Json::parse(R"({"method": "StartShock", "args": [50, 3]})")));
}

}  // namespace
}  // namespace gr
