#pragma once

#include "engine/core/Json.h"
#include "engine/ui/UiSurvey.h"

// What a player sees and can touch.
namespace gr {

Json ButtonsJson();
Json TextsJson();
/// Where a reachable control draws a picture that does not take its press: "control part at x,y goes to
/// other", or "goes to nothing".
Json DeadSpotsJson();

/// Where to touch a target: a handler ("Class.Method"), the end of an object's path, or "X,Y". Without an `index` the
/// first reachable match is taken. A Failure if there is none, or it cannot be reached.
Vec2 TouchPointOf(std::string_view target, std::optional<int> index = std::nullopt);
/// The same, with nothing in place of the Failure.
std::optional<Vec2> FindTouchPoint(std::string_view target);

/// Texts that overflow, leave the screen, lack a glyph or were not found in the language table.
std::vector<std::string> TextFlaws();

}  // namespace gr
