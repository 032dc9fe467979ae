#include "cook/sound/Vorbis.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

constexpr int kRate = Mixer::kLoopbackRate;
constexpr double kHertz = 441;
/// Longer than a clip that is decoded whole, and a whole number of waves, so that it loops smoothly.
constexpr double kSeconds = Mixer::kLongestDecodedSeconds + 1;
/// 88 waves of the higher note.
constexpr double kMarkSeconds = 88 / (2 * kHertz);

/// A steady sine on each channel, at the given levels. For its first `markSeconds` it runs an octave higher, so that
/// one can hear where it begins; both parts are whole numbers of waves, so it loops smoothly.
std::string Sine(std::vector<float> levels, double markSeconds = 0, double startPhase = 0, double seconds = kSeconds) {
    const size_t marked = static_cast<size_t>(markSeconds * kRate);
    cook::Channels channels;
    for (const float level : levels) {
        std::vector<float>& samples = channels.emplace_back(static_cast<size_t>(seconds * kRate));
        double phase = startPhase;
        for (size_t i = 0; i < samples.size(); ++i, phase += (i <= marked ? 2 : 1) * kHertz / kRate)
            samples[i] = level * static_cast<float>(std::sin(2 * kPi * phase));
    }
    return cook::EncodeVorbis(channels, kRate, true);
}

double Decibels(double ratio) {
    return 20 * std::log10(ratio);
}

/// Plays clips too long to be decoded whole, and listens to the real mix.
class MixerTest : public EngineFixture {
protected:
    static void SetUpTestSuite() {
        stereo = Sine({0.4f, 0.2f}, kMarkSeconds);
        mono = Sine({0.4f});
        shortMono = Sine({0.4f}, 0, 0, 1);
        // Like the music, whose first sample carries what rings on past its end.
        atItsPeak = Sine({0.4f, 0.4f}, 0, 0.25);
        monoAtItsPeak = Sine({0.4f}, 0, 0.25);
        shortStereo = Sine({0.4f, 0.2f}, 0, 0, 1);
    }

    void SetUp() override {
        config.audio = AudioOutput::Loopback;
        Restart();
        AddFile("stereo.ogg", stereo);
        AddFile("mono.ogg", mono);
        AddFile("short.ogg", shortMono);
        AddFile("peak.ogg", atItsPeak);
        AddFile("mono-peak.ogg", monoAtItsPeak);
        AddFile("short-stereo.ogg", shortStereo);
        source = &Scene::Create("Speaker").Add<AudioSource>();
    }

    void Play(std::string_view clip, bool loop) {
        source->clip = Resources::Load<AudioClip>(clip);
        source->SetLoop(loop);
        source->Play();
    }

    static std::vector<Vec2> Hear(double seconds) { return Mixer::Get().Render(static_cast<int>(seconds * kRate)); }

    /// The root-mean-square level of each side.
    static Vec2 Level(std::span<const Vec2> mix) {
        Vec2 energy(0);
        for (const Vec2& frame : mix) energy += frame * frame;
        return glm::sqrt(energy / static_cast<float>(mix.size()));
    }

    static int UpwardCrossings(std::span<const Vec2> mix) {
        int count = 0;
        for (size_t i = 1; i < mix.size(); ++i) count += mix[i - 1].x < 0 && mix[i].x >= 0;
        return count;
    }

    /// The largest step from one sample to the next on either side, from silence before the first.
    static float LargestStep(std::span<const Vec2> mix) {
        float largest = 0;
        Vec2 last(0);
        for (const Vec2& frame : mix) {
            const Vec2 step = glm::abs(frame - std::exchange(last, frame));
            largest = std::max({largest, step.x, step.y});
        }
        return largest;
    }

    static inline std::string stereo, mono, shortMono, atItsPeak, monoAtItsPeak, shortStereo;
    AudioSource* source = nullptr;
};

TEST_F(MixerTest, AStreamedLoopGoesRoundWithoutAGapOrAClick) {
    Play("stereo", true);
    const std::vector<Vec2> mix = Hear(2.5 * kSeconds);

    const Vec2 steady = Level(std::span(mix).subspan(kRate, kRate));
    EXPECT_NEAR(steady.x / steady.y, 2, 0.05) << "each channel stays on its own side";
    constexpr size_t kWindow = kRate / 100;
    // After the first window, which holds its fade-in.
    for (size_t start = kWindow; start + kWindow <= mix.size(); start += kWindow) {
        const Vec2 level = Level(std::span(mix).subspan(start, kWindow));
        ASSERT_NEAR(level.x / steady.x, 1, 0.05) << "at " << static_cast<double>(start) / kRate << " s";
    }
    // Each round begins with its first sample: the higher note, for as long as it lasts. A round that began elsewhere,
    // as in the padding that the file holds beyond either end, would be just as smooth but heard out of place.
    const auto marked = static_cast<size_t>(kMarkSeconds * kRate);
    for (const double round : {0.0, 1.0, 2.0}) {
        const auto start = static_cast<size_t>(round * kSeconds * kRate);
        EXPECT_NEAR(UpwardCrossings(std::span(mix).subspan(start, marked)), 88, 1) << "round " << round;
        EXPECT_NEAR(UpwardCrossings(std::span(mix).subspan(start + marked, marked)), 44, 1) << "round " << round;
    }
    // A sine steps no further from one sample to the next than its slope at the crossing allows, give or take the
    // encoder's noise; a gap or a piece heard twice steps much further.
    const float slope = std::sqrt(2.0f) * steady.x * static_cast<float>(2 * kPi * 2 * kHertz / kRate);
    for (size_t i = 1; i < mix.size(); ++i)
        ASSERT_LT(std::abs(mix[i].x - mix[i - 1].x), 1.5f * slope) << "at " << static_cast<double>(i) / kRate << " s";
}

TEST_F(MixerTest, AStreamedLoopStartsRestartsAndStopsWithoutAStep) {
    // A mono clip is heard from two sources, one for each side.
    for (const std::string_view name : {"peak", "mono-peak"}) {
        SCOPED_TRACE(name);
        // A wave of this level steps at most this far from one sample to the next.
        const float slope = 0.4f * static_cast<float>(2 * kPi * kHertz / kRate);
        Play(name, true);
        const std::vector<Vec2> start = Hear(0.1);
        EXPECT_LT(LargestStep(start), 1.5f * slope) << "it starts with " << start[0].x;
        // Where the old round fades out under the new one, two waves may add up.
        Play(name, true);
        std::vector<Vec2> mix = start;
        std::ranges::copy(Hear(0.1), std::back_inserter(mix));
        EXPECT_LT(LargestStep(mix), 2.5f * slope) << "when it starts again";
        source->Stop();
        std::ranges::copy(Hear(0.1), std::back_inserter(mix));
        EXPECT_LT(LargestStep(mix), 2.5f * slope) << "when it stops";
        EXPECT_EQ(mix.back(), Vec2(0));
    }
}

TEST_F(MixerTest, TheBackgroundFadesEverySoundOutHoldsItAndFadesItInAgain) {
    // A wave of this level steps at most this far from one sample to the next.
    const float slope = 0.4f * static_cast<float>(2 * kPi * kHertz / kRate);
    Play("peak", true);
    std::vector<Vec2> mix = Hear(0.3);
    const float loud = Level(mix).x;
    // A one-shot fades with the music, and is heard on to its end once the game is back.
    source->PlayOneShot(*Resources::Load<AudioClip>("short"));
    std::ranges::copy(Hear(0.5), std::back_inserter(mix));

    engine->SetBackground(true);
    const std::vector<Vec2> leaving = Hear(0.1);
    EXPECT_GT(Level(std::span(leaving).first(100)).x, 0.8f * Level(std::span(mix).last(100)).x)
        << "it fades, and does not stop at once";
    EXPECT_EQ(Level(std::span(leaving).last(kRate / 50)).x, 0) << "and is silent within a few hundredths";
    EXPECT_EQ(Level(Hear(2)).x, 0) << "for as long as the game is in the background";
    engine->SetBackground(false);
    std::ranges::copy(leaving, std::back_inserter(mix));
    std::ranges::copy(Hear(0.8), std::back_inserter(mix));
    EXPECT_NEAR(Level(std::span(mix).last(kRate / 10)).x, loud, 0.05f * loud) << "the music goes on alone";

    // Back before the fade out has ended: it turns and fades in again.
    engine->SetBackground(true);
    std::ranges::copy(Hear(0.01), std::back_inserter(mix));
    engine->SetBackground(false);
    std::ranges::copy(Hear(0.3), std::back_inserter(mix));
    EXPECT_NEAR(Level(std::span(mix).last(kRate / 10)).x, loud, 0.05f * loud);
    // Where the one-shot plays over the music, two waves may add up.
    for (size_t i = 1; i < mix.size(); ++i)
        ASSERT_LT(std::abs(mix[i].x - mix[i - 1].x), 2.5f * slope) << "at " << static_cast<double>(i) / kRate << " s";
}

TEST_F(MixerTest, AStreamedClipEndsOrStopsAndIsHeardAgainFromItsStart) {
    Play("mono", false);
    const float loud = Level(Hear(1)).x;
    EXPECT_NEAR(Level(Hear(kSeconds - 1.1)).x, loud, 0.02 * loud) << "it is heard to its end";
    Hear(0.2);
    EXPECT_LT(Level(Hear(0.5)).x, 0.01f * loud) << "it ends once";

    Play("mono", true);
    Hear(1);
    source->Stop();
    Hear(0.05);
    EXPECT_LT(Level(Hear(0.5)).x, 0.01f * loud) << "once it has faded out";

    source->PlayOneShot(*Resources::Load<AudioClip>("mono"));
    Hear(kSeconds + 0.1);
    EXPECT_LT(Level(Hear(0.5)).x, 0.01f * loud) << "a one-shot never loops";
}

TEST_F(MixerTest, AStreamedClipKeepsItsSourcesVolumePitchAndPan) {
    Play("mono", true);
    const Vec2 full = Level(Hear(0.5));
    EXPECT_NEAR(full.x / full.y, 1, 0.01);

    source->SetVolume(0.5f);
    Hear(0.05);
    EXPECT_NEAR(Level(Hear(0.5)).x / full.x, 0.5, 0.02);
    source->SetPan(-1);
    Hear(0.05);
    const Vec2 left = Level(Hear(0.5));
    EXPECT_GT(left.x, 3 * left.y);

    source->SetPitch(2);
    Hear(0.05);
    EXPECT_NEAR(UpwardCrossings(Hear(1)), 2 * kHertz, 3);
    Hear(kSeconds);
    EXPECT_NEAR(UpwardCrossings(Hear(1)), 2 * kHertz, 3) << "and goes round at that speed";
}

TEST_F(MixerTest, AStereoClipIsHeardAtItsOwnLevelOnEachSide) {
    // Decoded whole and played from its file.
    for (const std::string_view name : {"short-stereo", "stereo"}) {
        SCOPED_TRACE(name);
        Play(name, true);
        Hear(0.1);
        const Vec2 level = Level(Hear(0.5));
        EXPECT_NEAR(Decibels(level.x / (0.4 / std::sqrt(2.0))), 0, 0.3);
        EXPECT_NEAR(Decibels(level.y / (0.2 / std::sqrt(2.0))), 0, 0.3);
    }
}

TEST_F(MixerTest, APanMovesAMonoClipFromOneSideToTheOtherAtTheSameLoudness) {
    // The clip's own level, and how loud it has always been heard in the middle: each side 4.5 dB under it.
    const double clip = 0.4 / std::sqrt(2.0), middle = clip * std::pow(10, -4.5 / 20);
    for (const std::string_view name : {"short", "mono"}) {
        Play(name, true);
        for (const float pan : {-1.0f, -0.8f, -0.5f, 0.0f, 0.5f, 0.8f, 1.0f}) {
            source->SetPan(pan);
            Hear(0.05);
            const Vec2 level = Level(Hear(0.3));
            const double left = Decibels(level.x / clip), right = Decibels(level.y / clip),
                         total = 10 * std::log10((level.x * level.x + level.y * level.y) / (clip * clip));
            SCOPED_TRACE(testing::Message() << name << " at " << pan << ": left " << left << " dB, right " << right
                                            << " dB, together " << total << " dB");
            // The two sides share the sound's power as the cosine and sine of the pan's quarter turn.
            const double turn = (pan + 1) * kPi / 4, whole = std::sqrt(2.0) * middle;
            for (const auto& [heard, share] :
                 {std::pair(level.x, std::cos(turn)), std::pair(level.y, std::sin(turn))}) {
                if (share > 0.01)
                    EXPECT_NEAR(Decibels(heard / (whole * share)), 0, 0.5);
                else
                    EXPECT_TRUE(heard == 0 || Decibels(heard / clip) < -60) << "the far side is silent";
            }
        }
    }
}

}  // namespace
}  // namespace gr
