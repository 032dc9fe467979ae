/*
 * Turns surveys of the screen into Json and text reports, and names of controls into points to
 * touch. Each call takes a new survey, so an answer holds for that moment and may be stale after
 * the next frame. FindTouchPoint and TouchPointOf share one rule for what a target matches; the
 * latter also accepts plain coordinates and an index.
 */
#include "playtest/Screenful.h"

#include "engine/core/TextForms.h"
#include "engine/render/Screen.h"
#include "playtest/Playthrough.h"

namespace gr {
namespace {

// Gives x, y, width and height. Each is rounded by itself, so x plus width can miss the rounded
// right edge: a left of 0.6 and a width of 10.6 give 1 and 11, though the edge at 11.2 rounds to
// 11.
Json RectJson(const Rect& rect) {
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.size().x), RoundToInt(rect.size().y)};
}

std::vector<ShownControl> ControlsMatching(std::string_view target) {
    std::vector<ShownControl> controls = ShownControls();
    std::erase_if(controls, [&](const ShownControl& control) {
        // The slashes make the match start at a whole name: "Play" fits "Menu/Play" but not
        // "Menu/AutoPlay". The one put before the path lets a full path match as well.
        return std::ranges::count(control.handlers, target) == 0 &&
               !('/' + control.object->path()).ends_with(fmt::format("/{}", target));
    });
    return controls;
}

// "120,80" is a point. Without a comma, or with a part that is not a number, the text is left to
// be matched as a name.
std::optional<Vec2> ParsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    const auto x = ParseFloat(text.substr(0, comma));
    const auto y = ParseFloat(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

}  // namespace

Json ButtonsJson() {
    Json buttons = Json::array();
    for (const ShownControl& control : ShownControls()) {
        buttons.push_back({{"handler", control.handlers.empty() ? "" : control.handlers.front()},
                           {"handlers", control.handlers},
                           {"path", control.object->path()},
                           {"rect", RectJson(control.rect)},
                           {"reachable", control.reachable}});
    }
    return buttons;
}

Json DeadSpotsJson() {
    Json spots = Json::array();
    for (const DeadSpot& spot : DeadSpots()) {
        // A positive distance is reported as how far the touch lies from the drawing. Other spots
        // are reported by what takes the press instead, and a partner means that the spot lies
        // between two parts.
        if (spot.distance > 0) {
            spots.push_back(fmt::format("{} {} at {},{} takes a touch {} units from what it draws",
                                        spot.control->path(), spot.part->path(), std::lround(spot.point.x),
                                        std::lround(spot.point.y), std::lround(spot.distance)));
            continue;
        }
        const std::string where = spot.partner
                                      ? fmt::format("between {} and {}", spot.part->path(), spot.partner->path())
                                      : spot.part->path();
        spots.push_back(fmt::format("{} {} at {},{} goes to {}", spot.control->path(), where, std::lround(spot.point.x),
                                    std::lround(spot.point.y), spot.taker ? spot.taker->path() : "nothing"));
    }
    return spots;
}

Json TextsJson() {
    Json texts = Json::array();
    for (const ShownText& text : ShownTexts())
        texts.push_back({{"text", text.text}, {"rect", RectJson(text.rect)}, {"overflows", text.overflows}});
    return texts;
}

std::optional<Vec2> FindTouchPoint(std::string_view target) {
    for (const ShownControl& control : ControlsMatching(target))
        if (control.reachable) return control.touchPoint;
    return std::nullopt;
}

Vec2 TouchPointOf(std::string_view target, std::optional<int> index) {
    // Coordinates are returned as given, with no check that a control is there, and the index is
    // ignored.
    if (const auto point = ParsePoint(target)) return *point;

    const std::vector<ShownControl> controls = ControlsMatching(target);
    // Without an index this throws only when nothing matches. With two matches, index 2 is already
    // too high.
    if (index.value_or(0) >= std::ssize(controls))
        throw Failure("{} control(s) for {} are shown", controls.size(), target);
    // An index counts all matches, reachable or not, so the chosen one still has to be tested
    // below.
    const auto chosen = index ? controls.begin() + *index : std::ranges::find(controls, true, &ShownControl::reachable);
    if (chosen == controls.end() || !chosen->reachable) throw Failure("{} is not reachable", target);
    return chosen->touchPoint;
}

std::vector<std::string> TextFlaws() {
    // The screen is widened by a pixel on each side, so a text that is over the edge by a fraction
    // of a pixel is not noted.
    const Rect screen{Vec2(-1), Vec2(Screen::Size() + 1)};
    std::vector<std::string> flaws;
    // One text can add several flaws, each as its own entry.
    for (const ShownText& text : ShownTexts()) {
        const auto note = [&](std::string_view flaw) {
            flaws.push_back(fmt::format("{} (\"{}\") {}", text.object->path(), text.text, flaw));
        };
        if (text.overflows) note("overflows");
        if (!screen.Contains(text.rect.min) || !screen.Contains(text.rect.max)) note("leaves the screen");
        if (!text.missingGlyphs.empty()) note("lacks glyphs for " + text.missingGlyphs);
        if (text.text == "null") note("is not in the language table");
    }
    return flaws;
}

}  // namespace gr
