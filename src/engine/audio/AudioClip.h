#pragma once

#include <optional>

#include "engine/scene/Resources.h"

namespace gr {

/// The samples of a WAV file: signed 16 bits, the channels interleaved.
struct WaveData {
    int channels;
    int sampleRate;
    std::string_view samples;
};

/// Reads a mono or stereo 16-bit WAV file. The result points into `bytes`.
std::optional<WaveData> ParseWave(std::string_view bytes);

/// A sound. Its file is read when it is first heard, so a silent game reads none. Only mono clips can be panned.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kExtension = ".wav";
    static std::shared_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace gr
