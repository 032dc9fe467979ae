/*
 * Passes each call to the mixer, naming this source as the voices' owner.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(AudioSource, Component, clip, Play, Stop);

void AudioSource::Play() {
    // The old take ends even if nothing new starts; one-shots play on.
    Mixer::Get().Stop(*this, false);
    if (clip && running()) Mixer::Get().Start(*this, *clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    if (running()) Mixer::Get().Start(*this, shot, true);
}

void AudioSource::Stop() {
    Mixer::Get().Stop(*this, true);
}

void AudioSource::Retune() {
    Mixer::Get().Retune(*this);
}

}  // namespace gr
