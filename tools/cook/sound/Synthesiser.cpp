/*
 * Renders a recipe to samples and packs samples as a WAV file. Synthesise makes the channels, a
 * Player adds every note of every track to them, and reverb, trimming and loudness then work on
 * the sum in place. The stages depend on their order: the reverb has to ring into a loop's tail
 * before Trim folds it back, and the loudness is set last so that the peak limit holds for the
 * final samples. Chance comes from one generator seeded by the recipe, so the order of draws is
 * part of the sound.
 */
#include "cook/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace gr::cook {
namespace {

constexpr double kPi = std::numbers::pi;
/// How long the notes of a loop may ring on past its end.
constexpr double kLoopTailSeconds = 8;

// Decibels to an amplitude factor: -20 gives 0.1 and -60 gives 0.001.
double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

// A smooth rise from 0 to 1 that starts and ends level. A quarter of the way gives 0.156, half way
// 0.5.
double Ramp(double elapsed, double seconds) {
    const double t = seconds > 0 ? std::clamp(elapsed / seconds, 0.0, 1.0) : 1.0;
    return t * t * (3 - 2 * t);
}

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    /// `centre` is in cycles a sample.
    double Filter(double input, double centre, double q) {
        // The tangent grows without bound as the centre nears 0.5, half the sample rate. PlayNote
        // stops before that, at 0.47.
        const double g = std::tan(kPi * centre);
        const double band = (g * (input - low_) + band_) / (1 + g * (g + 1 / q));
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        // The band's gain at its centre is q, so dividing by it brings the centre back to 1.
        return band / q;
    }

private:
    // The filter's memory from one sample to the next, so each partial of each note needs a filter
    // of its own.
    double band_ = 0;
    double low_ = 0;
};

/// Adds the notes of a recipe to its channels.
class Player {
public:
    // Keeps a reference to the channels, which must outlive the player and keep their size.
    Player(const Recipe& recipe, Channels& channels) : rate_(recipe.rate), random_(recipe.seed), channels_(channels) {}

    void Play(const Track& track) {
        for (const Note& written : ParseNotes(track)) {
            // The power of 1.5 widens the gaps. With a count of 4 and draws of 0, the notes fall
            // at 0, 0.125, 0.354 and 0.65 of the scatter time.
            for (int i = 0; i < track.scatter.count; ++i) {
                // The cloud begins on the beat and thins out.
                const double along = i == 0 ? 0 : std::pow((i + Unit()) / track.scatter.count, 1.5);
                const Note note{written.start + along * track.scatter.seconds, written.seconds,
                                written.pitch * std::exp2(Unit() * track.scatter.octaves)};
                const double level = track.level + along * track.scatter.fade;
                if (track.chorus == 0) {
                    PlayNote(track, note, level, track.pan);
                    continue;
                }
                // Both copies share the pitch drawn above, and the track's own pan is not used. 12
                // cents turn 440 Hz into about 437 and 443. Each is 3 dB lower, half the power, so
                // that the pair is about as strong as one note.
                for (const double side : {-1.0, 1.0})
                    PlayNote(track, {note.start, note.seconds, note.pitch * std::exp2(side * track.chorus / 1200)},
                             level - 3, side * 0.7);
            }
        }
    }

private:
    /// The standard's distributions differ from library to library; its engines do not.
    double Unit() { return static_cast<double>(random_()) / 4294967296.0; }

    void PlayNote(const Track& track, const Note& note, double level, double pan) {
        // Cosine and sine keep the power the same at every pan: -1 gives 1 and 0, the middle 0.707
        // on both sides. A single channel takes angle 0, so full level whatever the pan.
        const double angle = channels_.size() == 1 ? 0 : (pan + 1) * kPi / 4;
        const double sides[] = {std::cos(angle), std::sin(angle)};
        const size_t first = static_cast<size_t>(std::max(0.0, note.start) * rate_);

        for (const auto& [ratio, partialLevel, decay] : track.partials) {
            // A dying partial is 90 dB down after 1.5 times its decay, so the rest is not
            // computed. Notes that reach past the channels are cut there, and those that start
            // beyond them add nothing.
            const double seconds = std::min(note.seconds + track.release, decay > 0 ? 1.5 * decay : HUGE_VAL);
            const size_t end = std::min(channels_[0].size(), first + static_cast<size_t>(seconds * rate_));
            // The factor for one sample, which multiplies up to -60 dB over `decay` seconds.
            const double fading = decay > 0 ? Gain(-60 / (decay * rate_)) : 1;
            double gain = Gain(level + partialLevel);
            double phase = 0;
            BandPass band;
            for (size_t i = first; i < end; ++i, gain *= fading) {
                const double time = static_cast<double>(i - first) / rate_;
                const double slide = track.glide == 0 ? 1 : std::exp2(track.glide * Ramp(time, track.glideSeconds));
                const double frequency = note.pitch * ratio * slide / rate_;
                // Frequencies here are in cycles a sample, and those above 0.5 would fold back as
                // false lower tones. The partial ends here for the rest of the note.
                if (frequency > 0.47) break;
                // The root gives every band about the power of a sine, however narrow it is.
                const double wave = track.noise > 0 ? band.Filter(2 * Unit() - 1, frequency, track.noise) *
                                                          std::sqrt(0.5 * track.noise / frequency)
                                                    : std::sin(2 * kPi * phase);
                // Summing the phase step by step lets the pitch glide without jumps in the wave.
                phase += frequency;
                const double envelope = Ramp(time, track.attack) * (1 - Ramp(time - note.seconds, track.release));
                for (size_t c = 0; c < channels_.size(); ++c)
                    channels_[c][i] += static_cast<float>(wave * gain * envelope * sides[c]);
            }
        }
    }

    double rate_;
    std::mt19937 random_;
    Channels& channels_;
};

/// Eight delay lines that feed one another through a reflection, each a little duller on every round.
void AddReverb(Channels& channels, const Reverb& reverb, int rate) {
    struct Line {
        std::vector<double> samples;
        double feedback;
        double dulled = 0;
    };
    std::vector<Line> lines;
    // The loss on each pass is in proportion to the line's length, so all lines die away at the
    // same pace. For a reverb of 2 seconds the shortest loses 0.34 dB a pass and the longest 2.2
    // dB.
    for (const double seconds : {0.0113, 0.0179, 0.0241, 0.0317, 0.0389, 0.0473, 0.0599, 0.0733})
        lines.push_back(
            {std::vector<double>(static_cast<size_t>(seconds * rate)), Gain(-60 * seconds / reverb.seconds)});
    const double wet = Gain(reverb.level) / 2;

    for (size_t i = 0; i < channels[0].size(); ++i) {
        double sum = 0;
        for (Line& line : lines) {
            // The slot still holds what was written one line length ago. Moving only three
            // quarters of the way to it damps the high frequencies. All lines must be read before
            // any is written, as each needs the sum.
            line.dulled += 0.75 * (line.samples[i % line.samples.size()] * line.feedback - line.dulled);
            sum += line.dulled;
        }
        // Copied before the wet signal is added to the same samples, so that it is not fed in
        // again. With one channel both entries are the same.
        const float dry[] = {channels.front()[i], channels.back()[i]};
        for (size_t k = 0; k < lines.size(); ++k) {
            Line& line = lines[k];
            const double sign = k & 2 ? -1 : 1;
            // Taking a quarter of the sum from each of eight lines is a reflection, which mixes
            // them without adding or losing energy; only the feedback and the dulling make the
            // sound decay.
            line.samples[i % line.samples.size()] = sign * dry[k % 2] + line.dulled - sum / 4;
            channels[k % channels.size()][i] += static_cast<float>(line.dulled * wet);
        }
    }
}

void Trim(std::vector<float>& samples, size_t length, bool loop) {
    // Folds the tail back onto the start, several times round if it is longer than the loop.
    // Without a loop there is no tail and this does nothing.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    if (loop) return;
    // A sound that does not loop fades over its last fifth and ends on exactly 0.
    const size_t fade = length / 5;
    for (size_t i = 0; i < fade; ++i) samples[length - 1 - i] *= static_cast<float>(Ramp(i, fade));
}

void SetLoudness(Channels& channels, double loudness, int rate) {
    const size_t window = rate / 10;
    double loudest = 0;
    float peak = 0;
    for (const std::vector<float>& samples : channels) {
        double energy = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // A running sum of squares over the last tenth of a second: the new sample enters and
            // the one a window ago leaves. A shorter sound is still averaged over the whole
            // window.
            energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
            loudest = std::max(loudest, energy);
            peak = std::max(peak, std::abs(samples[i]));
        }
    }
    if (!(loudest > 0)) throw std::runtime_error("the recipe is silent");
    // For a loudness of -20 the target is 0.1, so a loudest window of 0.25 asks for a gain of 0.4.
    // With a peak of 2 the limit allows only 0.35, and the smaller wins. One gain for all channels
    // keeps their balance.
    const float gain = std::min<float>(Gain(loudness) / std::sqrt(loudest / window), kPeakLimit / peak);
    for (std::vector<float>& samples : channels)
        for (float& sample : samples) sample *= gain;
}

}  // namespace

Channels Synthesise(const Recipe& recipe) {
    const size_t length = static_cast<size_t>(recipe.seconds * recipe.rate);
    const size_t tail = recipe.loop ? static_cast<size_t>(kLoopTailSeconds * recipe.rate) : 0;
    Channels channels(recipe.stereo ? 2 : 1, std::vector<float>(length + tail));

    Player player(recipe, channels);
    for (const Track& track : recipe.tracks) player.Play(track);
    if (recipe.reverb.seconds > 0) AddReverb(channels, recipe.reverb, recipe.rate);
    for (std::vector<float>& samples : channels) Trim(samples, length, recipe.loop);
    SetLoudness(channels, recipe.loudness, recipe.rate);
    return channels;
}

std::string EncodeWave(const Channels& channels, int rate) {
    std::string bytes;
    // Writes the lowest byte first. A negative sample wraps on its way to size_t, and its low two
    // bytes are its 16-bit form: -0.5 becomes -16384, stored as 00 C0.
    const auto put = [&](size_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    const size_t frameSize = 2 * channels.size();
    const size_t dataSize = frameSize * channels[0].size();
    bytes += "RIFF";
    // Counts the bytes after this field: 36 of header, then the samples.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels.size(), 2);
    put(rate, 4);
    put(rate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2);
    bytes += "data";
    put(dataSize, 4);
    for (size_t i = 0; i < channels[0].size(); ++i)
        for (const std::vector<float>& samples : channels) put(std::lround(samples[i] * 32767), 2);
    return bytes;
}

}  // namespace gr::cook
