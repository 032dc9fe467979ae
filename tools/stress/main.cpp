#include <CLI/CLI.hpp>

#include "playtest/Parallel.h"
#include "playtest/Playthrough.h"
#include "stress/Kills.h"
#include "stress/Rampage.h"
#include "stress/Soak.h"

#ifdef __has_feature
#if __has_feature(address_sanitizer)
// Each round is a forked copy of this program. At a round's end LeakSanitizer's tracer now and then trips over a
// thread-local block that the graphics driver has left half made, and fails the round for nothing. Here the address
// and undefined-behaviour checks are what count; every test under the sanitizers looks for leaks.
extern "C" const char* __asan_default_options() {  // NOLINT: the sanitizer's own hook
    return "detect_leaks=0";
}
#endif
#endif

namespace gr {
namespace {

/// Runs rounds with the seeds from `firstSeed` on, and prints the sums of the counts that they answer.
void RunRounds(int firstSeed, int rounds, const std::function<Json(int seed)>& round) {
    fmt::print("{} round(s); job 0 has seed {}\n", rounds, firstSeed);
    const auto job = [&](int index) {
        try {
            return round(firstSeed + index);
        } catch (const Failure& failure) {
            throw Failure("seed {}: {}", firstSeed + index, failure.what());
        }
    };
    std::map<std::string, double> sums;
    for (const Json& counts : InParallel(rounds, job))
        for (const auto& count : counts.items()) sums[count.key()] += count.value().get<double>();
    for (const auto& [what, sum] : sums) fmt::print("{:8.0f} {}\n", sum, what);
}

}  // namespace
}  // namespace gr

int main(int argc, char** argv) {
    using namespace gr;
    CLI::App app("Treats the game badly, and fails if it breaks or loses anything.", "stress");
    app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    int seed = 1;
    app.add_option("--seed", seed, "Of the first round; each further round has the next");

    int monkeys = 100;
    double minutes = 6;
    CLI::App& monkey = *app.add_subcommand("monkey", "Random touches, messages, interruptions and clock changes");
    monkey.add_option("--rounds", monkeys, "Each on a save of its own");
    monkey.add_option("--minutes", minutes, "Of game time in a round");
    monkey.callback([&] { RunRounds(seed, monkeys, [&](int round) { return Rampage(round, minutes * 60); }); });

    int levels = 100;
    CLI::App& soak = *app.add_subcommand("soak", "Many levels in one run, in which objects and memory must level off");
    soak.add_option("--levels", levels);
    soak.callback([&] { Soak(seed, levels); });

    int saves = 25, kills = 40;
    CLI::App& kill =
        *app.add_subcommand("kill", "SIGKILLs, a full disk and a read-only folder during play and shopping");
    kill.add_option("--rounds", saves, "Each on a save of its own");
    kill.add_option("--kills", kills, "In a round");
    kill.callback([&] { RunRounds(seed, saves, [&](int round) { return SurviveKills(round, kills); }); });

    try {
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "stress: {}\n", failure.what());
        return 1;
    }
}
