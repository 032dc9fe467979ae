#include "engine/audio/AudioClip.h"

namespace gr {
namespace {

uint32_t LittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

}  // namespace

std::optional<WaveData> ParseWave(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    bytes.remove_prefix(12);

    std::string_view format;
    std::string_view samples;
    while (bytes.size() >= 8) {
        const size_t size = LittleEndian(bytes.substr(4, 4));
        if (size > bytes.size() - 8) return std::nullopt;
        if (bytes.starts_with("fmt ")) format = bytes.substr(8, size);
        if (bytes.starts_with("data")) samples = bytes.substr(8, size);
        bytes.remove_prefix(std::min(bytes.size(), 8 + size + size % 2));
    }
    if (format.size() < 16) return std::nullopt;

    const bool isPcm16 = LittleEndian(format.substr(0, 2)) == 1 && LittleEndian(format.substr(14, 2)) == 16;
    const int channels = static_cast<int>(LittleEndian(format.substr(2, 2)));
    const int sampleRate = static_cast<int>(LittleEndian(format.substr(4, 4)));
    if (!isPcm16 || channels < 1 || channels > 2 || sampleRate <= 0 || samples.empty() ||
        samples.size() % (2 * channels) != 0)
        return std::nullopt;
    return WaveData{channels, sampleRate, samples};
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (Resources::Has<AudioClip>(path)) return std::make_shared<AudioClip>();
    Log::Error("{}{} is missing", path, kExtension);
    return nullptr;
}

}  // namespace gr
