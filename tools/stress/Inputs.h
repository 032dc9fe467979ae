#pragma once

#include "engine/core/reflect/Enum.h"
#include "playtest/Playthrough.h"

// Sound examples of what reaches the game from outside, and a way to spoil them.
namespace gr {

BOOST_DEFINE_ENUM_CLASS(SaveKind, fresh, midGame, pastTheEnd, rich, damaged)

/// Stored values, as a JSON object.
Json AnySave(SaveKind kind, RandomStream& random);
/// Those members of a JSON object that can be stored.
Preferences::Values ToPreferences(const Json& save);

/// A message that the SDK might send, though not at this moment.
Json AnySdkMessage(RandomStream& random);

/// Makes one change somewhere in `value`: an extreme number, a mangled text, another kind, a part lost or doubled.
void Spoil(Json& value, RandomStream& random);

template <class List>
const auto& AnyOf(const List& list, RandomStream& random) {
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace gr
