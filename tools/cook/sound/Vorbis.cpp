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
    if (!(std::ofstream(wave.path, std::ios::binary) << EncodeWave(padded, rate) << std::flush))
        throw std::runtime_error("cannot write " + wave.path.string());

    const std::string quality(kQuality);
    const std::string padding = fmt::format("PADDING={}", kVorbisPadding);
    const char* arguments[] = {"oggenc",        "--quiet",  "--quality",         quality.c_str(),   "--comment",
                               padding.c_str(), "--output", vorbis.path.c_str(), wave.path.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot start oggenc, which scripts/setup installs");
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("oggenc failed");

    std::ifstream input(vorbis.path, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

}  // namespace gr::cook
