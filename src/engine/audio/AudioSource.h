#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace gr {

/// Plays one clip, which may loop, and any number of one-shots on top of it. Volume, pitch and pan hold for all of
/// them, also for those that have begun. It falls silent when it is disabled.
class AudioSource : public Component {
public:
    /// What Play plays.
    std::shared_ptr<AudioClip> clip;

    /// Starts `clip` from its beginning, in place of the last one.
    void Play();
    void PlayOneShot(const AudioClip& shot);
    /// Stops the one-shots too.
    void Stop();

    bool loop() const { return loop_; }
    /// 0 to 1.
    float volume() const { return volume_; }
    /// A factor on the speed of playing.
    float pitch() const { return pitch_; }
    /// -1 is left, 1 is right.
    float pan() const { return pan_; }

    void SetLoop(bool loop) { Tune(loop_, loop); }
    void SetVolume(float volume) { Tune(volume_, Clamp01(volume)); }
    void SetPitch(float pitch) { Tune(pitch_, std::max(pitch, 0.0f)); }
    void SetPan(float pan) { Tune(pan_, std::clamp(pan, -1.0f, 1.0f)); }

private:
    void OnDisable() override { Stop(); }

    template <class T>
    void Tune(T& setting, T value) {
        if (std::exchange(setting, value) != value) Retune();
    }
    void Retune();

    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    float pan_ = 0;
};

}  // namespace gr
