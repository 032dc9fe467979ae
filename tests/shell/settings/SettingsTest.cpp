/*
 * Checks which graphics quality is chosen and which sound layers the settings rows switch. Device
 * facts and stored preferences are set directly, so the tests do not depend on the machine they
 * run on.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiFixture.h"
#include "framework/SoundManager.h"
#include "shell/settings/GameQuality.h"

namespace gr {
namespace {

using SettingsTest = UiFixture;

TEST_F(SettingsTest, QualityFollowsTheDeviceUnlessAGoodOneIsStored) {
    Device::Facts().memoryMb = 4096;
    // The clock must be above 2000, so 2001 passes and 2000 does not.
    Device::Facts().processorMhz = 2001;
    EXPECT_EQ(GameQuality::GetQualityData(), QualityEnum::HIGHT);
    Device::Facts().processorMhz = 2000;
    EXPECT_EQ(GameQuality::GetQualityData(), QualityEnum::LOW);

    // A stored choice wins over the slow device. The 7 below is no quality, so it is logged and
    // the device decides again.
    Preferences::SetInt("key_quality_bloom", 1);
    EXPECT_EQ(GameQuality::GetQualityData(), QualityEnum::MIDDLE);
    Preferences::SetInt("key_quality_bloom", 7);
    EXPECT_EQ(GameQuality::GetQualityData(), QualityEnum::LOW);
    EXPECT_EQ(TakeLog().size(), 1u);
}

TEST_F(SettingsTest, EachSoundRowSwitchesItsOwnLayers) {
    Add(R"({"include": "Menu/SettingSwitch", "rect": {"position": [0, 100]}, "Button": {"onClick": "GameVolume.OnClickedBGM"},
            "GameVolume": {"IsBGM": true, "obj_on": "On", "obj_off": "Off"}})");
    Add(R"({"include": "Menu/SettingSwitch", "Button": {"onClick": "GameVolume.OnClickedVolume"},
            "GameVolume": {"obj_on": "On", "obj_off": "Off"}})");
    // Music is x and single sounds y. Music starts silent, so the first tap turns it on while the
    // second turns sounds off.
    const auto volumes = [] {
        const SoundManager& sound = SoundManager::instance();
        return Vec2(sound.GetVolumeByLayer(SoundLayer::BGM), sound.GetVolumeByLayer(SoundLayer::SoundOnce));
    };
    EXPECT_EQ(volumes(), Vec2(0, 1));
    Tap({0, 100});
    EXPECT_EQ(volumes(), Vec2(1, 1));
    Tap({0, 0});
    EXPECT_EQ(volumes(), Vec2(1, 0));
}

}  // namespace
}  // namespace gr
