#pragma once

#include <initializer_list>

#include "playtest/Playthrough.h"

// What a player does between shots, by touches alone. Each throws a Failure where a player would be stuck.
namespace gr {

/// Taps the first of these handlers that a touch would reach. False if there is none.
bool TapFirst(Playthrough& game, std::initializer_list<std::string_view> handlers);

/// From anywhere to the home screen, with nothing over it.
void GoHome(Playthrough& game);
/// From the home screen or the win screen into the next level.
void EnterLevel(Playthrough& game);
/// Plays the running level until the win screen offers the next. After a loss it tries again with spare balls: whether
/// a level is fair is the balance tool's question.
void WinLevel(Playthrough& game);

/// Empties the game's log and answers the errors in it.
std::vector<std::string> TakeErrors(Playthrough& game);

}  // namespace gr
