#pragma once

#include "engine/core/Json.h"

namespace gr {

/// A small level's id is ten times its big level's plus its place; that of a level nested in it is this much more.
inline constexpr int kNestedIds = 1'000'000;
inline int LevelOfSmallLevel(int id) {
    return id % kNestedIds / 10;
}

/// The rows of one big level, as the two level tables hold them.
struct LevelRows {
    Json big;
    Json small = Json::array();
};

/// Lays out a big level past the hand-made ones. Each of its small levels repeats a motif two to four times around
/// every ring, and all of them share one or two of the game's devices. The same arguments give the same level; a later
/// `attempt` gives another. A `toughness` above 0 makes it harder, one below easier. The ball stock is a first guess.
LevelRows DesignLevel(int level, int attempt, int toughness);

/// The share of its plays that the casual bot should win: falling slowly, with an easy level after each hard one.
float WantedWinRate(int level);

}  // namespace gr
