#pragma once

#include "engine/core/Json.h"
#include "engine/core/reflect/Enum.h"

namespace gr {

/// Which of the win screen and the fail box shows.
BOOST_DEFINE_ENUM_CLASS(Result, none, won, failed)

Result LevelResult();
int BallsInFlight();
/// After the one being played.
int SmallLevelsLeft();

/// The answers to `state` and `rings`.
Json GameState();
Json RingsJson();
/// Whether an active object's path ends in `end`, a name or the last names of a path.
bool ObjectShown(std::string_view end);

}  // namespace gr
