/*
 * Plays a short generated tone through SoundManager, renders the mixer's output into memory and
 * judges it by its loudness on each side. Listening moves playback on, so the lengths passed to
 * Hear form a timeline that has to fit the half second the tone lasts. Silence is taken as less
 * than a hundredth of the tone's level, which is 40 dB down. The last test leaves the mixer out
 * and decodes the game's own clips to check their levels and loop points.
 */
#include "cook/sound/Vorbis.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDecoder.h"
#include "framework/SoundManager.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using enum SoundLayer;
using testing::ElementsAre;

/// Listens to the real mix.
class SoundManagerTest : public EngineFixture {
protected:
    // The loopback output has to be chosen before Restart(), which starts the engine with it.
    void SetUp() override {
        config.audio = AudioOutput::Loopback;
        Restart();
        // The tests rely on these 0.5 s: a listen of 0.6 s outlasts the tone, and one of 0.2 s
        // stays inside it.
        const cook::Recipe tone{.seconds = 0.5, .tracks = {{.notes = {"441"}, .partials = {{1, 0, 0}}}}};
        AddFile("tone.ogg", cook::EncodeVorbis(cook::Synthesise(tone), tone.rate, false));
    }

    static SoundManager& Sounds() { return SoundManager::instance(); }

    /// The level of each side over the next seconds.
    static Vec2 Hear(float seconds = 0.1f) {
        // Rendering consumes the mix: the next call hears what follows, not the same stretch
        // again. The length must come to at least one frame, as the sum is divided by the count
        // below.
        const std::vector<Vec2> mix = Mixer::Get().Render(static_cast<int>(seconds * Mixer::kLoopbackRate));
        Vec2 energy(0);
        for (const Vec2& frame : mix) energy += frame * frame;
        // The root of the mean square, taken for left and right separately. A side that stays at
        // 0.5 or -0.5 gives 0.5.
        return glm::sqrt(energy / static_cast<float>(mix.size()));
    }
};

TEST_F(SoundManagerTest, PansEachLayerByItself) {
    Sounds().SetPanStereoByLayer(SoundLeft, -0.8f);
    Sounds().SetPanStereoByLayer(SoundRight, 0.8f);
    const auto hear = [](SoundLayer layer) {
        // The 0.6 s heard afterwards let the tone finish, so the next layer is measured alone.
        Sounds().PlayEffectOneShot("tone", layer, false);
        return Hear(0.6f);
    };
    const Vec2 left = hear(SoundLeft), right = hear(SoundRight), middle = hear(SoundOnce);
    // Ratios of amplitude: 10 times is 20 dB, and the 16 dB expected below are about 6.3 times.
    const auto decibels = [](float ratio) { return 20 * std::log10(ratio); };
    // At 0.8 of the way to a side the far side hears the sound 16 dB under the near one, and together they are as
    // loud as in the middle.
    EXPECT_NEAR(decibels(left.x / left.y), 16, 0.5);
    EXPECT_NEAR(decibels(right.y / right.x), 16, 0.5);
    EXPECT_NEAR(middle.x / middle.y, 1, 0.01);
    // The length of the pair adds the power of both sides. A pan along a quarter circle fits: 0.8
    // to the left is an angle of 9 degrees, with sides 0.988 and 0.156, whose ratio is 6.3 and
    // whose squares sum to 1.
    EXPECT_NEAR(decibels(glm::length(left) / glm::length(middle)), 0, 0.5);
    EXPECT_NEAR(decibels(glm::length(right) / glm::length(middle)), 0, 0.5);
}

TEST_F(SoundManagerTest, OneShotsOverlapFollowTheVolumeAndNeverLoop) {
    // The loop flag is set here, yet a one-shot ignores it: 0.6 s later the tone is over.
    Sounds().PlayEffectOneShot("tone", SoundOnce, true);
    const float one = Hear(0.2f).x;
    Hear(0.4f);
    EXPECT_LT(Hear().x, one / 100);

    Sounds().PlayEffectOneShot("tone", SoundOnce, false);
    Sounds().PlayEffectOneShot("tone", SoundOnce, false);
    // Both start on the same sample, so their waves add up in step and the level doubles.
    EXPECT_NEAR(Hear(0.2f).x / one, 2, 0.05);
    // Volume reaches sounds that already play. By the end of the last listen 0.35 s of the tone
    // have passed, so the silence comes from the volume and not from its end.
    Sounds().SetVolumeByLayer(SoundOnce, 0);
    // A layer number made by a cast must neither fail nor undo the muting of SoundOnce.
    Sounds().SetVolumeByLayer(static_cast<SoundLayer>(7), 1);
    Hear(0.05f);
    EXPECT_LT(Hear().x, one / 100);
}

TEST_F(SoundManagerTest, MusicLoopsOutlastsAFloodOfEffectsAndIsReplacedNotDoubled) {
    Sounds().PlayEffect("tone", BGM, true);
    const float one = Hear(0.5f).x;
    // The ratio checked further down would be near 2 if this started a second copy beside the
    // first.
    Sounds().PlayEffect("tone", BGM, true);
    Sounds().SetVolumeByLayer(SoundOnce, 0);
    // Twice as many effects as there are voices, muted so that the music alone is measured. It
    // would drop out if an effect could take its voice.
    for (int i = 0; i < 2 * Mixer::kVoiceCount; ++i) Sounds().PlayEffectOneShot("tone", SoundOnce, false);
    Hear(1);
    EXPECT_NEAR(Hear(0.5f).x / one, 1, 0.05);
    Sounds().StopMusic();
    // Lets the end of the music pass before the silence is measured.
    Hear();
    EXPECT_LT(Hear().x, one / 100);
}

TEST_F(SoundManagerTest, PitchChangesTheSpeed) {
    // At double speed the 0.5 s tone takes 0.25 s, so it ends within the 0.3 s heard. At normal
    // speed it would still sound after them.
    Sounds().SetPitchByLayer(Sound, 2);
    Sounds().PlayEffect("tone", Sound, false);
    const float sounding = Hear(0.3f).x;
    EXPECT_LT(Hear().x, sounding / 100);
}

TEST_F(SoundManagerTest, AMissingClipWarnsEachTimeAndABrokenOneIsReportedOnce) {
    // The first 100 bytes of a good file: the clip is found but cannot be decoded. Its failure is
    // remembered and logged once, while a clip that is not found warns at both calls.
    AddFile("cut.ogg", Resources::ReadFile("tone", ".ogg")->substr(0, 100));
    for (int i = 0; i < 2; ++i) {
        Sounds().PlaySound("none");
        Sounds().PlayEffectOneShot("cut", SoundOnce, false);
    }
    EXPECT_THAT(TakeLog(),
                ElementsAre("没有找到音效Sound/sfx/none", testing::HasSubstr("cut.ogg"), "没有找到音效Sound/sfx/none"));
}

TEST_F(SoundManagerTest, NoSoundOfTheGameClipsOrClicksAtItsEnds) {
    const std::vector<std::string> paths = Resources::List("Sound", AudioClip::kExtension);
    // Without a clip known to be there, an empty list would pass the loop unchecked.
    ASSERT_THAT(paths, testing::Contains("Sound/bgm/Armor"));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::unique_ptr<SoundDecoder> decoder = SoundDecoder::Open(path, AudioClip::kExtension);
        ASSERT_TRUE(decoder);
        const std::vector<int16_t> samples = decoder->ReadAll();
        ASSERT_EQ(samples.size(), decoder->frames() * decoder->channels());

        // The minus widens to int first, so even -32768 has a positive counterpart.
        const int peak = std::max<int>(std::ranges::max(samples), -std::ranges::min(samples));
        EXPECT_GT(peak, 3000);
        // 24000 of 32767 leaves about 2.7 dB of headroom.
        EXPECT_LT(peak, 24000);
        // From its end to its start a loop must step no further than a wave of 300 Hz at its peak does.
        const int step = samples.front() - samples[samples.size() - decoder->channels()];
        // A sine of peak A and frequency f changes by at most 2 * pi * f * A a second. With a peak
        // of 10000 at 44100 samples a second that allows a step of 427. Both samples compared
        // belong to the first channel.
        EXPECT_LT(std::abs(step), peak * 2 * kPi * 300 / decoder->sampleRate());
    }
}

}  // namespace
}  // namespace gr
