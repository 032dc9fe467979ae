/*
 * Reads the JSON of a sound recipe and the note lines within it. ParseRecipe fills the structs and
 * checks the field names, but leaves the notes as text. ParseNotes later turns one track's lines
 * into timed notes, with ParsePitch for each pitch, so a misspelt note shows only then.
 */
#include "cook/sound/Recipe.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace gr::cook {

// Fields left out of the JSON keep the initialisers of the structs. A new field must be listed
// here as well, or ParseRecipe rejects it as unknown.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Scatter, count, seconds, octaves, fade)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Track, notes, start, step, scatter, partials, noise, attack, release,
                                                glide, glideSeconds, chorus, level, pan)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Reverb, seconds, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Recipe, seconds, rate, stereo, loop, loudness, seed, reverb, tracks)

namespace {

// A letter's place in kScale is its semitone above C, with blanks for the black keys. "C#5" gives
// letter 0, accidental 1 and number 5, so 440 * 2^(1 - 8/12), about 554.4 Hz. Anything left after
// the number is an error.
double ParsePitch(const std::string& text) {
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t letter = text.empty() ? std::string_view::npos : kScale.find(text[0]);
    const bool named = letter != std::string_view::npos;
    const int accidental = named ? (text[1] == '#') - (text[1] == 'b') : 0;

    std::istringstream rest(text.substr(named + (accidental != 0)));
    double number = 0;
    if (!(rest >> number) || !rest.eof() || number <= 0) throw std::runtime_error("\"" + text + "\" is not a pitch");
    return named ? 440 * std::exp2(number - 4 + (static_cast<int>(letter) + accidental - 9) / 12.0) : number;
}

}  // namespace

Recipe ParseRecipe(std::string_view json) {
    const nlohmann::json written = nlohmann::json::parse(json, nullptr, true, true);
    Recipe recipe = written.get<Recipe>();
    // Writes the recipe back to JSON and compares. A "remove" is something in the file that the
    // structs did not take up, such as a misspelt name; omitted fields show as "add" and are fine.
    for (const nlohmann::json& change : nlohmann::json::diff(written, recipe))
        if (change["op"] == "remove") throw std::runtime_error("unknown field " + change["path"].get<std::string>());
    if (recipe.seconds <= 0 || recipe.rate < 8000) throw std::runtime_error("too short, or too low a rate");
    return recipe;
}

std::vector<Note> ParseNotes(const Track& track) {
    std::vector<Note> notes;
    // Index of the first note that the current step prolongs. A pitch or chord moves it to its own
    // first note, "-" leaves it, and "." moves it past the end. With a step of 0.5, "C4 - . E4"
    // gives C4 one second from 0 and E4 half a second from 1.5.
    size_t firstSounding = 0;
    // Counts on across lines, so they join into one sequence.
    int steps = 0;
    for (const std::string& line : track.notes) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            const double start = track.start + steps++ * track.step;
            if (word != "-") firstSounding = notes.size();
            std::istringstream chord(word == "-" || word == "." ? "" : word);
            for (std::string pitch; std::getline(chord, pitch, '+');) notes.push_back({start, 0, ParsePitch(pitch)});
            for (size_t i = firstSounding; i < notes.size(); ++i) notes[i].seconds += track.step;
        }
    }
    return notes;
}

}  // namespace gr::cook
