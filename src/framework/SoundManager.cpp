/*
 * Routes each sound to the audio source of its layer. PlaySound, PlayMusic and PlayOnce turn a
 * name into a resource path, GetClip turns the path into a clip, and Play or PlayOneShot hands the
 * clip to the source and raises eventPlayed. All access to a layer goes through SourceOf, which
 * has nothing to return until OnWake has added the sources.
 */
#include "framework/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/reflect/Describe.h"
#include "framework/PathE.h"

namespace gr {

DESCRIBE(SoundManager, Component, PlayEffect, PlayEffectOneShot, PlaySound, PlayMusic, Stop, StopMusic, StopSound,
         SetMusicVolume, SetSoundVolume, SetVolumeByLayer, GetVolumeByLayer, SetPitchByLayer, SetPanStereoByLayer,
         layerCount, Load, GetClip);

void SoundManager::OnWake() {
    for (Ref<AudioSource>& source : effPlyers) source = object().Add<AudioSource>();
}

AudioSource* SoundManager::SourceOf(SoundLayer layer) const {
    // A negative layer becomes a huge unsigned index, so the one comparison covers both ends: 0 to
    // 6 pass, and 7 or -1 gives null.
    const auto index = static_cast<size_t>(layer);
    return index < effPlyers.size() ? effPlyers[index].get() : nullptr;
}

void SoundManager::PlayOnce(std::string_view name) {
    instance().PlayEffectOneShot(PathE::toSoundPath(name), SoundLayer::SoundOnce, false);
}

std::shared_ptr<AudioClip> SoundManager::Load(std::string_view fname) {
    if (Resources::Has<AudioClip>(fname)) return Resources::Load<AudioClip>(fname);
    Log::Warning("没有找到音效{}", fname);
    return nullptr;
}

std::shared_ptr<AudioClip> SoundManager::GetClip(std::string_view fname) {
    if (const auto found = effclips.find(fname); found != effclips.end()) return found->second;
    std::shared_ptr<AudioClip> clip = Load(fname);
    // Only a clip that was found is kept, so a missing path is looked up, and warned of, at each
    // request.
    if (clip) effclips.emplace(fname, clip);
    return clip;
}

void SoundManager::Play(std::shared_ptr<AudioClip> clip, SoundLayer layer, bool isloop) {
    AudioSource* source = SourceOf(layer);
    if (!source) return;
    // A null clip is assigned too and displaces the layer's former one; eventPlayed is then not
    // raised.
    source->clip = std::move(clip);
    source->SetLoop(isloop);
    source->Play();
    if (source->clip) eventPlayed(source->clip->path(), layer);
}

void SoundManager::PlayOneShot(const std::shared_ptr<AudioClip>& clip, SoundLayer layer, bool isloop) {
    AudioSource* source = SourceOf(layer);
    if (!source) return;
    // Looping belongs to the source and not to the one shot, so it is set even when the clip is
    // null. PlayOnce passes false and so switches looping off on SoundOnce.
    source->SetLoop(isloop);
    if (!clip) return;
    source->PlayOneShot(*clip);
    eventPlayed(clip->path(), layer);
}

void SoundManager::PlaySound(std::string_view name) {
    PlayEffect(PathE::toSoundPath(name), SoundLayer::Sound, false);
}

void SoundManager::PlayMusic(std::string_view name) {
    PlayEffect(PathE::toMusicPath(name), SoundLayer::BGM, true);
}

void SoundManager::Stop(SoundLayer layer) {
    if (AudioSource* source = SourceOf(layer)) source->Stop();
}

void SoundManager::SetVolumeByLayer(SoundLayer layer, float volume) {
    if (AudioSource* source = SourceOf(layer)) source->SetVolume(volume);
}

float SoundManager::GetVolumeByLayer(SoundLayer layer) const {
    const AudioSource* source = SourceOf(layer);
    // A layer without a source reads as volume 0.
    return source ? source->volume() : 0;
}

void SoundManager::SetPitchByLayer(SoundLayer layer, float pitch) {
    if (AudioSource* source = SourceOf(layer)) source->SetPitch(pitch);
}

void SoundManager::SetPanStereoByLayer(SoundLayer layer, float val) {
    if (AudioSource* source = SourceOf(layer)) source->SetPan(val);
}

}  // namespace gr
