#include <AL/alc.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <fstream>
#include <thread>

#include "cook/sound/Vorbis.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "playtest/TemporaryFolder.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
/// Left and right, as 16-bit samples.
using Frame = std::array<int, 2>;

constexpr int kRate = 44100;

/// Whether the speakers have stopped taking sound, with the pipe still open.
std::atomic<bool> stalled = false;
/// Whether they are to stop as the device is told to hold.
std::atomic<bool> stallAtTheHold = false;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// The frames of a wave file's sound, from its bytes.
std::vector<Frame> FramesOf(std::string_view wave) {
    const size_t data = wave.find("data", 12);
    std::vector<Frame> frames;
    if (data == std::string_view::npos) return frames;
    for (size_t at = data + 8; at + 4 <= wave.size(); at += 4) {
        const auto sample = [&](size_t offset) {
            int16_t value = 0;
            std::memcpy(&value, wave.data() + at + offset, 2);
            return int{value};
        };
        frames.push_back({sample(0), sample(2)});
    }
    return frames;
}

/// The largest step from one sample to the next on either side.
int LargestStep(std::span<const Frame> frames) {
    int largest = 0;
    for (size_t i = 1; i < frames.size(); ++i)
        for (int side = 0; side < 2; ++side)
            largest = std::max(largest, std::abs(frames[i][side] - frames[i - 1][side]));
    return largest;
}

/// The loudest sample on each side.
Frame Loudest(std::span<const Frame> frames) {
    Frame loudest{};
    for (const Frame& frame : frames)
        for (int side = 0; side < 2; ++side) loudest[side] = std::max(loudest[side], std::abs(frame[side]));
    return loudest;
}

/// The sound library's own device that writes the mix to a file, in 16-bit stereo and in real time, as speakers would
/// play it. Here the file is a pipe that the test reads, and so hears all that the device plays; when the test stops
/// reading, the device fails to write and counts as lost, as a real one does when it is pulled out. While a folder
/// stands at the file's path no device can be opened. Speakers that hang keep the pipe open and read no more, so that
/// the device's writes wait, or never open it, so that the device's own open waits for them.
class SoundDeviceTest : public EngineFixture {
protected:
    static void SetUpTestSuite() {
        std::signal(SIGPIPE, SIG_IGN);
        // Read when the library first opens a device, once in a process: every test of the process writes to one path.
        // It mixes 2,048 frames at a time, which the device's buffered writes pass on whole.
        const fs::path settings = folder.path() / "alsoft.conf";
        std::ofstream(settings) << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = "
                                << kRate << "\nperiod_size = 2048\n[wave]\nfile = " << output.string() << "\n";
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }

    void SetUp() override { config.audio = AudioOutput::Device; }

    void TearDown() override {
        engine.reset();
        StopListening();
        // A quit may leave a device closing on a thread of its own, which the library's end with the process would
        // pull the ground from under.
        for (int tries = 0; tries < 500 && Mixer::DeviceStillClosing(); ++tries) std::this_thread::sleep_for(10ms);
    }

    /// Starts the engine and a speaker.
    void Start() {
        Restart();
        // The library reads its settings once in a process, when it is first used.
        if (reader.joinable())
            for (int tries = 0; tries < 50 && !opened; ++tries) std::this_thread::sleep_for(20ms);
        ASSERT_TRUE(!reader.joinable() || opened) << "the sound library was set up before this test could give it the "
                                                     "device: run it in a process of its own, as ctest does";
        cook::Channels channels(1, std::vector<float>(static_cast<size_t>(6 * kRate)));
        for (size_t i = 0; i < channels[0].size(); ++i)
            channels[0][i] = 0.4f * static_cast<float>(std::sin(2 * kPi * static_cast<double>(i) / 100));
        AddFile("music.ogg", cook::EncodeVorbis(channels, kRate, true));
        source = &Scene::Create("Speaker").Add<AudioSource>();
    }

    void Play(std::string_view clip) {
        source->clip = Resources::Load<AudioClip>(clip);
        source->SetLoop(true);
        source->Play();
    }

    /// Makes the pipe and reads all that a device writes to it, until it closes the pipe or the test stops reading.
    void Listen() {
        fs::remove_all(output);
        ASSERT_EQ(mkfifo(output.c_str(), 0600), 0);
        unplug = false;
        stalled = false;
        opened = false;
        heard.clear();
        reader = std::jthread([this] {
            const int pipe = open(output.c_str(), O_RDONLY);
            opened = true;
            std::array<char, 4096> bytes{};
            while (!unplug) {
                if (stalled) {
                    std::this_thread::sleep_for(5ms);
                    continue;
                }
                const ssize_t got = read(pipe, bytes.data(), bytes.size());
                if (got <= 0) break;
                const std::scoped_lock lock(heardMutex);
                heard.append(bytes.data(), static_cast<size_t>(got));
            }
            close(pipe);
        });
    }

    /// What was heard through the pipe so far.
    std::vector<Frame> Heard() {
        const std::scoped_lock lock(heardMutex);
        return FramesOf(heard);
    }

    void StopListening() {
        unplug = true;
        stalled = false;
        // A reader that no device came to waits for one.
        if (!opened) close(open(output.c_str(), O_WRONLY | O_NONBLOCK));
        reader = {};
    }

    /// Stops listening; no device can be opened until the test listens again.
    void Unplug() {
        StopListening();
        fs::remove_all(output);
        fs::create_directory(output);
    }

    bool HeardLoudly() {
        const Frame loudest = Loudest(Heard());
        return std::max(loudest[0], loudest[1]) > 1000;
    }

    static inline const TemporaryFolder folder;
    static inline const fs::path output = folder.path() / "speakers";
    std::atomic<bool> unplug = false;
    /// Whether a device has opened the pipe.
    std::atomic<bool> opened = false;
    std::mutex heardMutex;
    std::string heard;
    std::jthread reader;
    AudioSource* source = nullptr;
};

TEST_F(SoundDeviceTest, FadesOutBeforeAStopAPauseAndAQuitAndInAfterThePause) {
    // A wave whose every step is as large as its level allows, which a cut would most likely exceed; and the game's
    // own music, at its own steps.
    for (const std::string_view clip : {"music", "Sound/bgm/Armor"}) {
        SCOPED_TRACE(clip);
        Listen();
        ASSERT_NO_FATAL_FAILURE(Start());
        Play(clip);
        std::this_thread::sleep_for(1s);
        const size_t stopped = Heard().size();
        source->Stop();
        std::this_thread::sleep_for(300ms);
        source->Play();
        std::this_thread::sleep_for(700ms);

        engine->SetBackground(true);
        std::this_thread::sleep_for(500ms);
        const size_t paused = Heard().size();
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(Heard().size(), paused) << "the device is held in the background";
        engine->SetBackground(false);
        std::this_thread::sleep_for(700ms);

        engine.reset();
        reader = {};
        // The speakers are silent while the device is held and once it is closed.
        std::vector<Frame> frames = Heard();
        ASSERT_GT(frames.size(), paused + kRate / 2);
        frames.insert(frames.begin() + static_cast<ptrdiff_t>(paused), Frame{});
        frames.push_back(Frame{});

        // Each moment within a few of the device's mixes, against the music's own steps everywhere else.
        const auto around = [&](size_t at, double before, double after) {
            const auto from = at - static_cast<size_t>(before * kRate), to = at + static_cast<size_t>(after * kRate);
            return std::span(frames).subspan(from, std::min(to, frames.size()) - from);
        };
        // The silence of the pause lies in both of its moments.
        const auto stop = around(stopped, 0.05, 0.25), pause = around(paused + 1, 0.25, 0),
                   resume = around(paused, 0, 0.25), quit = around(frames.size(), 0.25, 0);
        const int own = std::max({LargestStep(std::span(frames.data() + kRate / 10, stop.data())),
                                  LargestStep(std::span(stop.data() + stop.size(), pause.data())),
                                  LargestStep(std::span(resume.data() + resume.size(), quit.data()))});
        const auto steps = testing::Message()
                           << "the music's own largest step " << own << "; at the stop " << LargestStep(stop)
                           << ", the pause " << LargestStep(pause) << ", the return " << LargestStep(resume)
                           << ", the quit " << LargestStep(quit);
        SCOPED_TRACE(steps);
        std::cout << clip << ": " << steps << "\n";
        // The encoder's noise lets a fading wave step a little further than it does at its full level.
        for (const auto moment : {stop, pause, resume, quit}) EXPECT_LE(LargestStep(moment), own * 21 / 20 + 2);
    }
}

TEST_F(SoundDeviceTest, AQuitEndsWithinASecondWhenTheSpeakersHang) {
    for (const bool whilePlaying : {true, false}) {
        SCOPED_TRACE(whilePlaying ? "the speakers stop taking sound while the music plays"
                                  : "the speakers never answer while the game looks for them");
        if (whilePlaying) {
            Listen();
        } else {
            Unplug();
        }
        ASSERT_NO_FATAL_FAILURE(Start());
        Play("music");
        if (whilePlaying) {
            for (int tries = 0; tries < 20 && !HeardLoudly(); ++tries) std::this_thread::sleep_for(100ms);
            ASSERT_TRUE(HeardLoudly()) << "the device plays the music";
            // The pipe holds less than half a second of sound; the device's writes wait once it is full.
            stalled = true;
        } else {
            // A pipe that nobody reads: opening it waits for a reader, and the search looks at least once a second.
            fs::remove_all(output);
            ASSERT_EQ(mkfifo(output.c_str(), 0600), 0);
        }
        std::this_thread::sleep_for(1500ms);

        // The speakers are let go after a while, so that a quit that waits for them ends the test rather than hangs.
        const auto quit = std::chrono::steady_clock::now();
        std::jthread letGo([&](const std::stop_token& stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, 3s, [] { return false; });
            if (whilePlaying)
                StopListening();
            else
                close(open(output.c_str(), O_RDONLY | O_NONBLOCK));
        });
        engine.reset();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - quit;
        letGo = {};
        std::cout << "the quit took " << took.count() << " s\n";
        // A device that answers fades out for up to half a second before it is closed.
        EXPECT_LT(took.count(), 1) << "seconds from the quit to the end of the engine, of 3 before the speakers were "
                                      "let go";
        // Nothing of the library may be left working as the process ends.
        for (int tries = 0; tries < 200 && Mixer::DeviceStillClosing(); ++tries) std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(Mixer::DeviceStillClosing()) << "the device closes once the speakers are let go";
    }
}

TEST_F(SoundDeviceTest, TheGameGoesToTheBackgroundAndBackAndQuitsPromptlyWhenTheSpeakersHang) {
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "the speakers stop taking sound while the game is held in the background"
                                  : "the speakers stop taking sound as the game goes to the background");
        Listen();
        ASSERT_NO_FATAL_FAILURE(Start());
        Play("music");
        for (int tries = 0; tries < 20 && !HeardLoudly(); ++tries) std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(HeardLoudly()) << "the device plays the music";
        // Each call of the game's own thread, as the window's events and the game's frames make it.
        const auto promptly = [](std::string_view what, const auto& call, std::chrono::duration<double> limit) {
            const auto from = std::chrono::steady_clock::now();
            call();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - from;
            std::cout << what << " took " << took.count() << " s\n";
            EXPECT_LT(took.count(), limit.count()) << "seconds for " << what;
        };
        const auto background = [&](bool in) { return [&, in] { engine->SetBackground(in); }; };
        if (inBackground) {
            promptly("going to the background", background(true), 200ms);
            std::this_thread::sleep_for(500ms);
            stalled = true;
        } else {
            stallAtTheHold = true;
        }
        // Let go after a while, so that a call that waits for the speakers ends the test rather than hangs.
        std::jthread letGo([&](const std::stop_token& stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, 4s, [] { return false; });
            // Nor is another device found after them.
            Unplug();
        });
        if (inBackground) {
            promptly("coming back to the held device", background(false), 200ms);
            // Long enough for the device to be told to go on.
            std::this_thread::sleep_for(500ms);
        }
        promptly("going to the background", background(true), 200ms);
        // Long enough for the fade out to be heard and the device to be told to hold.
        std::this_thread::sleep_for(1500ms);
        promptly("coming back", background(false), 200ms);
        promptly("going to the background again", background(true), 200ms);
        promptly(
            "a one-shot", [&] { source->PlayOneShot(*source->clip); }, 200ms);
        promptly(
            "a stop", [&] { source->Stop(); }, 200ms);
        promptly(
            "the quit", [&] { engine.reset(); }, 1s);
        letGo = {};
        stallAtTheHold = false;
        for (int tries = 0; tries < 200 && Mixer::DeviceStillClosing(); ++tries) std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(Mixer::DeviceStillClosing()) << "the device closes once the speakers are let go";
    }
}

TEST_F(SoundDeviceTest, CostsNoMoreThanSilenceWhileLostAndPlaysTheMusicOnOnceADeviceIsBack) {
    Listen();
    ASSERT_NO_FATAL_FAILURE(Start());
    Play("music");
    std::this_thread::sleep_for(500ms);
    const Frame loudest = Loudest(Heard());
    ASSERT_GT(loudest[0], 5000) << "the device plays the music";

    Unplug();
    std::this_thread::sleep_for(300ms);
    const double before = CpuSeconds();
    std::this_thread::sleep_for(2s);
    // Feeding the lost device, which took every piece as heard at once, cost 0.08 s here: decoding and starting the
    // clip again a hundred times a second. Waiting for a new one costs a third of a millisecond.
    EXPECT_LT(CpuSeconds() - before, 0.01) << "seconds of work in two seconds without a device";
    // Set while there is no device, for the one to come.
    source->SetPan(-1);

    Listen();
    for (int tries = 0; tries < 40 && !HeardLoudly(); ++tries) std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(HeardLoudly()) << "the music plays on when a device can be opened again";
    const Frame now = Loudest(Heard());
    EXPECT_LT(now[1], now[0] / 100) << "on the left alone";
}

TEST_F(SoundDeviceTest, AGameStartedWithoutADeviceFindsOneAndKeepsWhatWasTunedMeanwhile) {
    Unplug();
    Start();
    Play("music");
    source->SetVolume(0.5f);
    std::this_thread::sleep_for(300ms);
    Listen();
    // The game moves the music about while the device comes and its voices begin on it; it ends on the left, at half
    // its level, as it began.
    const auto giveUp = std::chrono::steady_clock::now() + 4s;
    for (int turn = 0; std::chrono::steady_clock::now() < giveUp && !HeardLoudly(); ++turn) {
        source->SetPan(turn % 2 ? -0.98f : -1);
        source->SetVolume(turn % 2 ? 0.45f : 0.5f);
        std::this_thread::sleep_for(20us);
    }
    source->SetPan(-1);
    source->SetVolume(0.5f);
    ASSERT_TRUE(HeardLoudly()) << "a device that comes after the start is found";
    std::this_thread::sleep_for(300ms);
    const std::vector<Frame> frames = Heard();
    const Frame last = Loudest(std::span(frames).last(kRate / 10));
    // A mono sound hard on one side is heard there at 0.842 of its level.
    EXPECT_NEAR(last[0], 0.5 * 0.842 * 0.4 * 32767, 300);
    EXPECT_LT(last[1], last[0] / 100);
}

TEST_F(SoundDeviceTest, ADeviceFoundInTheBackgroundIsHeldUntilTheGameComesBack) {
    Unplug();
    Start();
    Play("music");
    engine->SetBackground(true);
    Listen();
    for (int tries = 0; tries < 40 && !opened; ++tries) std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(opened) << "the device is found";
    // Opened, then held at once, before it has written a whole mix.
    std::this_thread::sleep_for(1s);
    EXPECT_LT(Heard().size(), 2048) << "frames written in the background";
    EXPECT_FALSE(HeardLoudly());

    engine->SetBackground(false);
    for (int tries = 0; tries < 20 && !HeardLoudly(); ++tries) std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(HeardLoudly()) << "the music plays once the game is back";
}

/// The sound library's ALSA route, on a machine with no sound card and no sound server: ALSA's default device is what
/// the user's own configuration makes it. One written under a home of the test's own leads it to the pipe, which ALSA
/// writes all that is played to, beside its device that plays to nowhere.
class AlsaDeviceTest : public SoundDeviceTest {
protected:
    static void SetUpTestSuite() {
        std::signal(SIGPIPE, SIG_IGN);
        // Read when the library is first used, as SoundDeviceTest's are.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        unsetenv("ALSOFT_CONF");
        setenv("HOME", home.path().c_str(), 1);
        // ALSA reads a configuration from here too.
        unsetenv("XDG_CONFIG_HOME");
    }

    static inline const TemporaryFolder home;
};

TEST_F(AlsaDeviceTest, ADefaultDeviceMadeWhileTheGameRunsIsFound) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Play("music");
    // ALSA's default leads to no card at the start and at the searches that follow.
    std::this_thread::sleep_for(1500ms);
    Listen();
    std::ofstream(home.path() / ".asoundrc")
        << "pcm.!default {\n  type file\n  slave.pcm null\n  file \"" << output.string() << "\"\n}\n";
    for (int tries = 0; tries < 25 && !opened; ++tries) std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(opened) << "the device that ALSA's default leads to now is opened within 2.5 s";
}

}  // namespace
}  // namespace gr

// The device's hold and return, as the mixer calls them, go on to the sound library's own.

/// Speakers that stop taking sound as the device is told to hold: the device's writes wait once the pipe is full, and
/// so does the hold, which waits for the device's writes to end.
extern "C" void alcDevicePauseSOFT(ALCdevice* device) {
    static const auto pause = reinterpret_cast<void (*)(ALCdevice*)>(dlsym(RTLD_NEXT, "alcDevicePauseSOFT"));
    if (gr::stallAtTheHold.exchange(false)) {
        gr::stalled = true;
        // The pipe holds less than half a second of sound.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    pause(device);
}

/// The device that writes to the pipe goes on at once, but a sound server's answers its return only once the server
/// answers: so does this one, for speakers that hang.
extern "C" void alcDeviceResumeSOFT(ALCdevice* device) {
    static const auto resume = reinterpret_cast<void (*)(ALCdevice*)>(dlsym(RTLD_NEXT, "alcDeviceResumeSOFT"));
    while (gr::stalled) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    resume(device);
}
