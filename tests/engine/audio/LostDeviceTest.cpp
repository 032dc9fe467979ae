#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// The sound library's own device that writes the mix to a file, in real time. Here the file is a pipe that the test
/// reads: when the test stops reading, the device fails to write and counts as lost, as a real one does when it is
/// pulled out. While a folder stands at the file's path no device can be opened; once it is gone one can again.
class LostDeviceTest : public EngineFixture {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN);
        ASSERT_EQ(mkfifo(output.c_str(), 0600), 0);
        const fs::path settings = folder.path() / "alsoft.conf";
        std::ofstream(settings) << "[general]\ndrivers = wave\n[wave]\nfile = " << output.string() << "\n";
        // Read when the library first opens a device, which is why each test runs in a process of its own.
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        reader = std::jthread([this] {
            const int pipe = open(output.c_str(), O_RDONLY);
            std::array<int16_t, 4096> samples{};
            for (ssize_t got; !unplug && (got = read(pipe, samples.data(), sizeof(samples))) > 0;)
                for (size_t i = 0; i < static_cast<size_t>(got) / 2; ++i)
                    loudest = std::max<int>(loudest, std::abs(samples[i]));
            close(pipe);
        });

        config.audio = AudioOutput::Device;
        Restart();
        cook::Channels channels(1, std::vector<float>(static_cast<size_t>(6 * 44100)));
        for (size_t i = 0; i < channels[0].size(); ++i)
            channels[0][i] = 0.4f * std::sin(2 * kPi * static_cast<double>(i) / 100);
        AddFile("music.ogg", cook::EncodeVorbis(channels, 44100, true));
        source = &Scene::Create("Speaker").Add<AudioSource>();
    }

    /// Whether the file written since the device was found again holds sound.
    bool Heard() const {
        std::ifstream file(output, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(file), {});
        return bytes.size() > 4096 && bytes.find_first_not_of('\0', 4096) != std::string::npos;
    }

    TemporaryFolder folder;
    const fs::path output = folder.path() / "speakers";
    std::atomic<bool> unplug = false;
    std::atomic<int> loudest = 0;
    std::jthread reader;
    AudioSource* source = nullptr;
};

TEST_F(LostDeviceTest, CostsNoMoreThanSilenceAndPlaysTheMusicOnOnceADeviceIsBack) {
    source->clip = Resources::Load<AudioClip>("music");
    source->SetLoop(true);
    source->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_GT(loudest, 8000) << "the device plays the music";

    fs::remove(output);
    fs::create_directory(output);
    unplug = true;
    reader = {};
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double before = CpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // Feeding the lost device, which took every piece as heard at once, cost 0.08 s here: decoding and starting the
    // clip again a hundred times a second. Waiting for a new one costs a third of a millisecond.
    EXPECT_LT(CpuSeconds() - before, 0.01) << "seconds of work in two seconds without a device";

    fs::remove(output);
    for (int tries = 0; tries < 40 && !Heard(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(Heard()) << "the music plays on when a device can be opened again";
}

}  // namespace
}  // namespace gr
