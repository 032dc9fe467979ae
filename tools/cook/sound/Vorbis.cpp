#include "cook/sound/Vorbis.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace gr::cook {
namespace {

namespace fs = std::filesystem;

/// Of the encoder's scale from -1 to 10. At 6 every sound keeps its loudness to a tenth of a decibel and its peak to
/// half a decibel; below it the first samples of the sharpest breaks come out loud enough to click.
constexpr std::string_view kQuality = "6";

/// Removes its file when it goes.
struct TemporaryFile {
    fs::path path;
    ~TemporaryFile() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

TemporaryFile MakeTemporary(std::string_view extension) {
    static std::atomic<int> made;
    return {fs::temp_directory_path() / fmt::format("glassrings-sound-{}-{}{}", getpid(), ++made, extension)};
}

/// The 32-bit Fowler-Noll-Vo hash.
uint32_t Fnv1a(std::string_view bytes) {
    uint32_t hash = 2166136261u;
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
    return hash;
}

}  // namespace

std::string EncodeVorbis(const Channels& channels, int rate, bool loop) {
    Channels padded;
    for (const std::vector<float>& samples : channels) {
        const size_t length = samples.size();
        std::vector<float>& with = padded.emplace_back(length + 2 * kVorbisPadding);
        std::ranges::copy(samples, with.begin() + kVorbisPadding);
        if (!loop) continue;
        for (size_t i = 0; i < kVorbisPadding; ++i) {
            with[kVorbisPadding - 1 - i] = samples[length - 1 - i % length];
            with[kVorbisPadding + length + i] = samples[i % length];
        }
    }

    const TemporaryFile wave = MakeTemporary(".wav");
    const TemporaryFile vorbis = MakeTemporary(".ogg");
    const std::string waveBytes = EncodeWave(padded, rate);
    if (!(std::ofstream(wave.path, std::ios::binary) << waveBytes << std::flush))
        throw std::runtime_error("cannot write " + wave.path.string());

    // Left to itself the encoder draws the stream's serial number at random, and the same sound would cook to other
    // bytes each time. One drawn from the samples keeps it the same, and still differs from sound to sound.
    const std::string serial = std::to_string(Fnv1a(waveBytes) & 0x7fffffff);
    const std::string quality(kQuality);
    const std::string padding = fmt::format("PADDING={}", kVorbisPadding);
    const char* arguments[] = {"oggenc",   "--quiet",           "--quality",       quality.c_str(),
                               "--serial", serial.c_str(),      "--comment",       padding.c_str(),
                               "--output", vorbis.path.c_str(), wave.path.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot start oggenc, which scripts/setup installs");
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("oggenc failed");

    std::ifstream input(vorbis.path, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

}  // namespace gr::cook
