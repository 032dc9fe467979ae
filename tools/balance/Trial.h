#pragma once

#include <filesystem>

#include "playtest/bot/Bot.h"

namespace gr {

/// How one play of a big level went.
struct Trial {
    bool won = false;
    int stars = 0;
    int score = 0;
    int ballsLeft = 0;
    double seconds = 0;
    /// The warnings and errors that it logged.
    std::vector<std::string> complaints;
};

/// A player who knows the tutorial and has finished the levels before this one. No pop-up of the SDK disturbs them.
PlaythroughOptions PlayerAt(int level, uint64_t seed, const std::filesystem::path& dataFolder);
/// Waits for the home screen and closes the sign-in.
void ReachHome(Playthrough& game);
/// Plays the big level that is running or about to.
Trial PlayOut(Playthrough& game, Style style);

/// Starts a game of its own and plays the level once. `tables` replace the packaged ones, by name.
Trial TryLevel(int level, Style style, uint64_t seed, const std::map<std::string, Json>& tables = {});

/// The ids of all big levels, in the table's order.
std::vector<int> AllLevelIds();

}  // namespace gr
