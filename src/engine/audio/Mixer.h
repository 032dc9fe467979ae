#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <thread>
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
    /// The longest that a quit then waits for the device to close. One that takes longer, as when a sound server has
    /// stopped answering, is left to the system, which closes it as the process ends.
    static constexpr auto kLongestQuitClose = std::chrono::milliseconds(250);
    /// A played file fades in over this long, for a loop's first sample carries its end and would click out of silence.
    static constexpr double kFadeInSeconds = 0.005;

    explicit Mixer(AudioOutput output);
    ~Mixer();

    /// Holds all sound where it is, as in the background, once it has faded out; fades it in again as it goes on.
    void SetPaused(bool paused);

    /// The next frames of the mix, as left and right. Empty unless the output is Loopback.
    std::vector<Vec2> Render(int frames);

    /// Whether a mixer that has ended left its device closing on a thread of its own, which the device keeps waiting.
    static bool DeviceStillClosing();

private:
    friend class AudioSource;
    class Core;

    void Start(const AudioSource& owner, const AudioClip& clip, bool oneShot);
    void Stop(const AudioSource& owner, bool oneShotsToo);
    /// Applies the source's settings to all that it is playing.
    void Retune(const AudioSource& owner);

    /// The device, the voices and all else that the feeder works on. The feeder shares it and closes the device as it
    /// ends, so that a quit can leave behind a feeder that the device keeps waiting, with all that it still uses.
    std::shared_ptr<Core> core_;
    /// The device plays on its own thread, so this one feeds its played files, while the game may be busy.
    std::jthread feeder_;
    /// Ready once the feeder has closed the device.
    std::future<void> closed_;
};

}  // namespace gr
