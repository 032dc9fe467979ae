#pragma once

#include <filesystem>

// Each prints what it finds, and answers whether the game is as it should be.
namespace gr {

/// The careful bot wins every level, the thorough one gets three stars on it, and none logs a warning.
bool ProveLevels(int seeds);

/// The casual bot's wins and stars by level, as a table and, if a file is named, as an SVG curve.
bool DrawCurve(int seeds, const std::filesystem::path& picture);

/// One player goes through all levels by the Next button, without videos, and buys a skin whenever one is affordable.
bool FollowEconomy(uint64_t seed);

}  // namespace gr
