#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A sound recipe, as a .sound.json file spells it. Times are seconds, levels are decibels and pitches are hertz.
namespace gr::cook {

/// Ratio to the note's pitch, level, and the seconds in which it dies away by 60 dB (0: it never does).
using Partial = std::array<double, 3>;

/// Turns each note into a cloud of notes, like falling shards.
struct Scatter {
    int count = 1;
    double seconds = 0;
    /// Pitches are drawn from this range above the note.
    double octaves = 0;
    /// The level of the last against the first.
    double fade = 0;
};

/// One instrument and what it plays.
struct Track {
    /// Lines of steps, separated by blanks: a pitch ("C#5" or "440"), a chord ("C4+E4"), "-" to hold and "." to rest.
    /// "|" is for the eye only.
    std::vector<std::string> notes;
    double start = 0;
    double step = 1;
    Scatter scatter;

    std::vector<Partial> partials;
    /// Above 0, each partial is a band of noise with this Q instead of a sine.
    double noise = 0;
    double attack = 0.001;
    /// The fade after a note's last step.
    double release = 0.02;
    /// The pitch slides by this many octaves, over `glideSeconds`.
    double glide = 0;
    double glideSeconds = 0.1;
    /// Doubles each note, this many cents flat on the left and sharp on the right.
    double chorus = 0;

    double level = 0;
    /// -1 is left, 1 is right.
    double pan = 0;
};

struct Reverb {
    /// Until it has died away by 60 dB.
    double seconds = 0;
    double level = -12;
};

struct Recipe {
    double seconds = 1;
    int rate = 44100;
    bool stereo = false;
    /// What rings on past the end sounds at the start, so the seam cannot be heard.
    bool loop = false;
    /// The level of the loudest tenth of a second, against full scale. Lowered as far as the peak needs.
    double loudness = -20;
    int seed = 1;
    Reverb reverb;
    std::vector<Track> tracks;
};

struct Note {
    double start;
    double seconds;
    double pitch;
};

// These throw an exception that says what is wrong.
Recipe ParseRecipe(std::string_view json);
std::vector<Note> ParseNotes(const Track& track);

}  // namespace gr::cook
