#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_loadso.h>

#include "engine/audio/AudioSource.h"

namespace gr {

namespace {

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA fills the terminal with complaints about its configuration; the mixer's one line will do.
void QuietenAlsa() {
    using Handler = decltype(&IgnoreComplaint);
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* const set = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(Handler)>(set)(IgnoreComplaint);
}

}  // namespace

struct Mixer::Device {
    explicit Device(bool isLoopback) : loopback(isLoopback) {
        if (!loopback) QuietenAlsa();
        handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!handle) return;
        std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
        if (loopback)
            attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
        attributes.push_back(0);
        context = alcCreateContext(handle, attributes.data());
        alcMakeContextCurrent(context);
    }

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    bool loopback;
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

Mixer::Mixer(AudioOutput output) {
    if (output == AudioOutput::None) return;
    device_ = std::make_unique<Device>(output == AudioOutput::Loopback);
    if (!device_->context) {
        Log::Info("No sound device: the game runs silent");
        device_.reset();
        return;
    }
    alDistanceModel(AL_NONE);
    voices_.resize(kVoiceCount);
    for (Voice& voice : voices_) {
        alGenSources(1, &voice.id);
        // A stereo clip goes to the two speakers as it is.
        alSourcei(voice.id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

Mixer::~Mixer() {
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.id);
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Mixer::SetPaused(bool paused) {
    if (device_ && !device_->loopback) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->handle);
}

std::vector<Vec2> Mixer::Render(int frames) {
    if (!device_ || !device_->loopback) return {};
    std::vector<Vec2> mix(frames);
    alcRenderSamplesSOFT(device_->handle, mix.data(), frames);
    return mix;
}

void Mixer::Start(const AudioSource& owner, const AudioClip& clip, bool oneShot) {
    Voice* voice = FindFreeVoice();
    const unsigned buffer = voice ? BufferOf(clip) : 0;
    if (!buffer) return;
    *voice = {voice->id, &owner, oneShot, ++started_};
    alSourceStop(voice->id);
    alSourcei(voice->id, AL_BUFFER, static_cast<ALint>(buffer));
    Retune(owner);
    alSourcePlay(voice->id);
}

void Mixer::Stop(const AudioSource& owner, bool oneShotsToo) {
    for (Voice& voice : voices_) {
        if (voice.owner != &owner || (voice.oneShot && !oneShotsToo)) continue;
        alSourceStop(voice.id);
        voice.owner = nullptr;
    }
}

void Mixer::Retune(const AudioSource& owner) {
    // Two speakers count as standing 30 degrees to either side.
    const float azimuth = glm::radians(30.0f) * owner.pan();
    for (const Voice& voice : voices_) {
        if (voice.owner != &owner) continue;
        alSourcef(voice.id, AL_GAIN, owner.volume());
        alSourcef(voice.id, AL_PITCH, owner.pitch());
        alSource3f(voice.id, AL_POSITION, std::sin(azimuth), 0, -std::cos(azimuth));
        alSourcei(voice.id, AL_LOOPING, owner.loop() && !voice.oneShot);
    }
}

Mixer::Voice* Mixer::FindFreeVoice() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) return &voice;
        if (voice.oneShot && (!oldest || voice.order < oldest->order)) oldest = &voice;
    }
    return oldest;
}

unsigned Mixer::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = buffers_.try_emplace(clip.path(), 0);
    unsigned& buffer = entry->second;
    if (!isNew) return buffer;

    const std::string bytes = Resources::ReadFile(clip.path(), AudioClip::kExtension).value_or("");
    if (const std::optional<WaveData> wave = ParseWave(bytes)) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, wave->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave->samples.data(),
                     static_cast<ALsizei>(wave->samples.size()), wave->sampleRate);
    } else {
        Log::Error("{}{} is not a 16-bit WAV file", clip.path(), AudioClip::kExtension);
    }
    return buffer;
}

}  // namespace gr
