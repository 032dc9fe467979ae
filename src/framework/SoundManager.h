#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/reflect/Enum.h"
#include "framework/singleton/SingletonMono.h"

namespace gr {

class AudioClip;
class AudioSource;

BOOST_DEFINE_ENUM_CLASS(SoundLayer, BGM, Sound, SoundLoop, SoundOnce, SoundEffVol, SoundLeft, SoundRight)

/// The side of the screen that a break is heard from.
BOOST_DEFINE_ENUM_CLASS(SoundPos, Nomal, Left, Right)

/// Plays every sound of the game, by resource path, on one audio source for each layer. Volume, pitch and pan belong to
/// the layer. A layer that does not exist is ignored.
class SoundManager : public SingletonMono<SoundManager> {
public:
    static constexpr int layerCount = 7;

    /// A clip began to play: its path and its layer.
    static inline Event<const std::string&, SoundLayer> eventPlayed;

    /// What nearly every caller wants: the effect of that name, once, on the layer SoundOnce.
    static void PlayOnce(std::string_view name);

    /// Null, with a warning, if there is no such clip.
    static std::shared_ptr<AudioClip> Load(std::string_view fname);
    std::shared_ptr<AudioClip> GetClip(std::string_view fname);

    /// Replaces what the layer was playing.
    void PlayEffect(std::string_view fname, SoundLayer layer, bool isloop) { Play(GetClip(fname), layer, isloop); }
    void Play(std::shared_ptr<AudioClip> clip, SoundLayer layer, bool isloop);
    /// Plays once, on top of what the layer is playing. `isloop` is for the layer's own clip.
    void PlayEffectOneShot(std::string_view fname, SoundLayer layer, bool isloop) {
        PlayOneShot(GetClip(fname), layer, isloop);
    }
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, SoundLayer layer, bool isloop);
    void PlaySound(std::string_view name);
    void PlayMusic(std::string_view name);

    void Stop(SoundLayer layer);
    void StopMusic() { Stop(SoundLayer::BGM); }
    void StopSound() { Stop(SoundLayer::Sound); }

    void SetMusicVolume(float volume) { SetVolumeByLayer(SoundLayer::BGM, volume); }
    void SetSoundVolume(float volume) { SetVolumeByLayer(SoundLayer::Sound, volume); }
    void SetVolumeByLayer(SoundLayer layer, float volume);
    float GetVolumeByLayer(SoundLayer layer) const;
    void SetPitchByLayer(SoundLayer layer, float pitch);
    /// -1 is left, 1 is right.
    void SetPanStereoByLayer(SoundLayer layer, float val);

private:
    void OnWake() override;
    AudioSource* SourceOf(SoundLayer layer) const;

    std::array<Ref<AudioSource>, layerCount> effPlyers;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> effclips;
};

}  // namespace gr
