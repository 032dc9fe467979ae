#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
    /// While there is no sound device, as when headphones are pulled out or none was there at the start, one is looked
    /// for this often.
    static constexpr auto kReconnectInterval = std::chrono::seconds(1);
    /// The longest that a quit waits for the device to play its fade out.
    static constexpr auto kLongestQuitFade = std::chrono::milliseconds(500);
    /// A played file fades in over this long, for a loop's first sample carries its end and would click out of silence.
    static constexpr double kFadeInSeconds = 0.005;

    explicit Mixer(AudioOutput output);
    ~Mixer();

    /// Holds all sound where it is, as in the background, once it has faded out; fades it in again as it goes on.
    void SetPaused(bool paused);

    /// The next frames of the mix, as left and right. Empty unless the output is Loopback.
    std::vector<Vec2> Render(int frames);

private:
    friend class AudioSource;
    struct Device;

    /// What a voice plays with, taken from its source under the lock, so that the feeder, which may begin it again on a
    /// new device, never reads the source while the game changes it.
    struct Tuning {
        float volume = 1;
        float pitch = 1;
        float pan = 0;
    };

    struct Voice {
        /// A mono clip plays on both, one heard only on the left and one only on the right, so that the pan can share
        /// it out between the sides; a stereo clip plays on the first alone. None if the device had no more to give.
        std::array<unsigned, 2> ids{};
        bool stereo = false;
        const AudioSource* owner = nullptr;
        bool oneShot = false;
        bool loop = false;
        Tuning tuning;
        std::string path;
        uint64_t order = 0;
        /// While it fades out: the time on the device's clock by which the fade has been heard and it may stop.
        std::optional<double> quietBy;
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
    /// Without a device: keeps what the game plays, so that its loops begin once there is one.
    void StartUnheard(const AudioSource& owner, const AudioClip& clip, bool oneShot);
    void Stop(const AudioSource& owner, bool oneShotsToo);
    /// Applies the source's settings to all that it is playing.
    void Retune(const AudioSource& owner);

    /// Takes the source's settings for the voice.
    static void Take(Voice& voice, const AudioSource& owner);
    /// Gives the voice's settings to the device.
    static void Apply(const Voice& voice);
    /// Gives every voice its two sources on the device, as long as it has them.
    void MakeSources();
    /// The sources that a voice is heard from.
    static std::span<const unsigned> SourcesOf(const Voice& voice);
    /// Sets the voice going from its start, or from where its file was decoded to.
    void Begin(Voice& voice, const Sound& sound);
    Voice* FindFreeVoice();
    const Sound& SoundOf(const std::string& path);
    void Silence(Voice& voice);
    /// Lets it go without a word to the device.
    static void Forget(Voice& voice);
    /// Gives the device back what the voice had of it.
    static void DropSources(Voice& voice);
    /// Silences it once the device has turned its volume down, so that it does not stop with a step.
    void FadeOut(Voice& voice);
    /// The time on the device's clock by which a change of volume made now has been heard: the device ramps it over the
    /// whole of the next mix it makes, and the one that it is making may have begun before it.
    double FadedBy() const;
    /// Whether the device has played its mix up to that time.
    bool Heard(double time) const;
    /// What the feeder does every few milliseconds, and the loopback before each step of its mix: holds the device once
    /// the pause has faded out, and refills what has been heard.
    void Tick();
    /// Decodes the next piece of a played file into `piece` and queues it. False at the end of the file.
    bool Queue(Voice& voice, unsigned piece, bool fadeIn = false);
    /// Refills the pieces that have been heard.
    void Feed();
    /// Lets the device go once the system has taken it away; the loops are kept for the next one.
    void Lose();
    /// Plays on this device: the loops go on, the rest were lost with the old one.
    void Connect(std::unique_ptr<Device> fresh);

    std::unique_ptr<Device> device_;
    std::vector<Voice> voices_;
    std::map<std::string, Sound> sounds_;
    std::vector<int16_t> decoded_;
    uint64_t started_ = 0;
    /// As the game would have it, and whether the device has been held since.
    bool paused_ = false;
    bool held_ = false;
    /// While it is to be held: the time on the device's clock by which the fade out before it has been heard.
    double holdBy_ = 0;
    /// The device plays on its own thread, so this one feeds its played files, while the game may be busy.
    std::mutex mutex_;
    std::jthread feeder_;
};

}  // namespace gr
