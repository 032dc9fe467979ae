#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace gr {

class AudioClip;
class AudioSource;
class SoundDecoder;

/// The sound device and its voices. Game code plays through an AudioSource.
class Mixer : public Service<Mixer> {
public:
    /// Frames a second of the loopback mix.
    static constexpr int kLoopbackRate = 44100;
    /// When more sounds than this overlap, the oldest one-shot gives way.
    static constexpr int kVoiceCount = 32;
    /// A clip longer than this is decoded from its file while it plays, so that it never lies decoded in memory.
    static constexpr double kLongestDecodedSeconds = 4;
    /// A played file is decoded ahead into this many pieces of this many frames.
    static constexpr int kStreamPieces = 4;
    static constexpr int kStreamPieceFrames = 4096;
    /// While the sound device is lost, as when headphones are pulled out, it is looked for again this often.
    static constexpr auto kReconnectInterval = std::chrono::seconds(1);
    /// A played file fades in over this long, for a loop's first sample carries its end and would click out of silence.
    static constexpr double kFadeInSeconds = 0.005;

    explicit Mixer(AudioOutput output);
    ~Mixer();

    /// Holds all sound where it is, as in the background.
    void SetPaused(bool paused);

    /// The next frames of the mix, as left and right. Empty unless the output is Loopback.
    std::vector<Vec2> Render(int frames);

private:
    friend class AudioSource;
    struct Device;

    struct Voice {
        /// A mono clip plays on both, one heard only on the left and one only on the right, so that the pan can share
        /// it out between the sides; a stereo clip plays on the first alone. None if the device had no more to give.
        std::array<unsigned, 2> ids{};
        bool stereo = false;
        const AudioSource* owner = nullptr;
        bool oneShot = false;
        bool loop = false;
        std::string path;
        uint64_t order = 0;
        /// Above 0 while it fades out: the feeds left until it falls silent.
        int fading = 0;
        /// What a played file is decoded from, and the device's buffers that it is decoded into; none for a clip that
        /// is decoded whole.
        std::unique_ptr<SoundDecoder> stream;
        std::array<unsigned, kStreamPieces> pieces{};
    };

    /// How a clip is heard: from a buffer that holds all of it, or from its file. Neither for one that cannot be read.
    struct Sound {
        unsigned buffer = 0;
        bool streamed = false;
        bool stereo = false;
    };

    void Start(const AudioSource& owner, const AudioClip& clip, bool oneShot);
    void Stop(const AudioSource& owner, bool oneShotsToo);
    /// Applies the source's settings to all that it is playing.
    void Retune(const AudioSource& owner);

    void Apply(const AudioSource& owner);
    /// Gives every voice its two sources on the device, as long as it has them.
    void MakeSources();
    /// The sources that a voice is heard from.
    static std::span<const unsigned> SourcesOf(const Voice& voice);
    /// Sets the voice going from its start, or from where its file was decoded to.
    void Begin(Voice& voice, const Sound& sound);
    Voice* FindFreeVoice();
    const Sound& SoundOf(const std::string& path);
    void Silence(Voice& voice);
    /// Silences it once the device has turned its volume down, so that it does not stop with a step.
    void FadeOut(Voice& voice);
    /// Decodes the next piece of a played file into `piece` and queues it. False at the end of the file.
    bool Queue(Voice& voice, unsigned piece, bool fadeIn = false);
    /// Refills the pieces that have been heard.
    void Feed();
    /// What the feeder does while the device is lost: nothing, but look for one now and then.
    void Lose();
    /// Moves every voice to the new device; the loops go on, the rest were lost with the old one.
    void Reconnect(std::unique_ptr<Device> fresh);

    std::unique_ptr<Device> device_;
    std::vector<Voice> voices_;
    std::map<std::string, Sound> sounds_;
    std::vector<int16_t> decoded_;
    uint64_t started_ = 0;
    bool lost_ = false;
    bool paused_ = false;
    /// The device plays on its own thread, so this one feeds its played files, while the game may be busy.
    std::mutex mutex_;
    std::jthread feeder_;
};

}  // namespace gr
