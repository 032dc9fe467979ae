#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace gr {

class AudioClip;
class AudioSource;

/// The sound device and its voices. Game code plays through an AudioSource.
class Mixer : public Service<Mixer> {
public:
    /// Frames a second of the loopback mix.
    static constexpr int kLoopbackRate = 44100;
    /// When more sounds than this overlap, the oldest one-shot gives way.
    static constexpr int kVoiceCount = 32;

    explicit Mixer(AudioOutput output);
    ~Mixer();

    /// Holds all sound where it is, as in the background.
    void SetPaused(bool paused);

    /// The next frames of the mix, as left and right. Empty unless the output is Loopback.
    std::vector<Vec2> Render(int frames);

private:
    friend class AudioSource;

    struct Voice {
        unsigned id = 0;
        const AudioSource* owner = nullptr;
        bool oneShot = false;
        uint64_t order = 0;
    };

    void Start(const AudioSource& owner, const AudioClip& clip, bool oneShot);
    void Stop(const AudioSource& owner, bool oneShotsToo);
    /// Applies the source's settings to all that it is playing.
    void Retune(const AudioSource& owner);

    Voice* FindFreeVoice();
    /// 0 for a clip that cannot be read.
    unsigned BufferOf(const AudioClip& clip);

    struct Device;
    std::unique_ptr<Device> device_;
    std::vector<Voice> voices_;
    std::map<std::string, unsigned> buffers_;
    uint64_t started_ = 0;
};

}  // namespace gr
