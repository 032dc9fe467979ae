/*
 * Gets a player from screen to screen by looking at the controls on show and tapping one at a
 * time. The errands share Persist, which repeats a step until its goal is reached and throws when
 * patience runs out. What counts as a way out is judged by handler names, so renaming a handler
 * can change what gets tapped.
 */
#include "stress/Errands.h"

#include "playtest/GameState.h"
#include "playtest/Screenful.h"
#include "playtest/bot/Bot.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {
namespace {

// Patience is measured on the real clock, whereas a glance is a wait inside the game.
constexpr double kPatience = 120;
constexpr double kGlance = 0.4;
constexpr int kMostAttempts = 3;
constexpr int kSpareBalls = 25;

constexpr std::string_view kPlay = "HomePanel.OnClickedPlay";
constexpr std::string_view kNext = "NewGamePanel.OnClickedNext";
constexpr std::string_view kRetry = "NewGamePanel.OnClickedRestart";

/// What a player takes for a way out, by a word in the name of its method.
bool LeadsOut(std::string_view handler) {
    // The panel's name is cut off, or HomePanel.OnClickedPlay would pass for a way out. Without a
    // dot, find gives npos, and npos + 1 wraps to 0, so the whole name is searched.
    const std::string_view method = handler.substr(handler.find('.') + 1);
    constexpr std::string_view kWords[] = {"Close", "Cancel", "Return", "Home", "Ok", "Yes"};
    return std::ranges::any_of(kWords, [&](std::string_view word) { return method.find(word) != method.npos; });
}

/// The topmost way out that a touch would reach.
std::optional<Vec2> FindWayOut(bool mayLeaveLevel) {
    // Each match replaces the one before, so the last control listed wins.
    std::optional<Vec2> point;
    for (const ShownControl& control : ShownControls())
        for (const std::string_view handler : control.handlers)
            if (control.reachable && LeadsOut(handler) && (mayLeaveLevel || !handler.ends_with("Home")))
                point = control.touchPoint;
    return point;
}

bool CloseSomething(Playthrough& game, bool mayLeaveLevel) {
    const auto point = FindWayOut(mayLeaveLevel);
    if (point) game.Tap(*point);
    return point.has_value();
}

/// Some steps of the tutorial end only when the player does as they say.
void ObeyTheGuide(Playthrough& game) {
    if (GameState()["guide"] != 0)
        TapFirst(game,
                 {"GameProp_Break.OnClickedOneCircle", "GameProp_Break.OnClickedContinuous", "GameFire.OnPointDown"});
}

std::vector<std::string> ReachableHandlers() {
    std::vector<std::string> handlers;
    for (const ShownControl& control : ShownControls())
        if (control.reachable) handlers.insert(handlers.end(), control.handlers.begin(), control.handlers.end());
    return handlers;
}

/// Does `step` at every glance until `done`.
void Persist(Playthrough& game, std::string_view goal, const std::function<bool()>& done,
             const std::function<void()>& step) {
    // The goal is tested before the first step and after each wait, so nothing is tapped if it is
    // already met, and reaching it during the last wait still counts.
    for (const double end = Clock::RealNow() + kPatience; !done(); game.Wait(kGlance)) {
        if (Clock::RealNow() > end)
            throw Failure("a player cannot {}: {}, with {} in reach", goal, DumpJson(GameState()),
                          fmt::join(ReachableHandlers(), ", "));
        step();
    }
}

bool IsPlaying() {
    // A way out in reach means that something lies over the level, so play has not begun. Handlers
    // ending in Home do not count.
    return GameState()["playing"] == true && LevelResult() == Result::none && !FindWayOut(false);
}

}  // namespace

bool TapFirst(Playthrough& game, std::initializer_list<std::string_view> handlers) {
    for (const std::string_view handler : handlers) {
        if (const auto point = FindTouchPoint(handler)) {
            game.Tap(*point);
            return true;
        }
    }
    return false;
}

void GoHome(Playthrough& game) {
    // The play button alone is not enough, as the daily reward may still lie over the home screen.
    const auto atHome = [] { return FindTouchPoint(kPlay) && !FindTouchPoint("DailyRewardPanel.ClosePanel"); };
    Persist(game, "get home", atHome, [&] {
        // One tap a glance: after closing something, the screen is looked at afresh before the
        // next choice.
        if (CloseSomething(game, true)) return;
        ObeyTheGuide(game);
        TapFirst(game, {"GameOpenPanel.OnClicked"});
    });
}

void EnterLevel(Playthrough& game) {
    Persist(game, "start a level", IsPlaying, [&] {
        // The guide is obeyed only if there was nothing to tap or close. Ways home are left out,
        // as they would lead away from the level.
        if (!TapFirst(game, {kPlay, kNext, kRetry}) && !CloseSomething(game, false)) ObeyTheGuide(game);
    });
}

void WinLevel(Playthrough& game) {
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        Bot(game, Style::careful).PlayLevel();
        if (LevelResult() == Result::won) {
            const auto offersNext = [] { return FindTouchPoint(kNext).has_value(); };
            // Stops as soon as the next level is offered, without tapping it; EnterLevel does
            // that.
            return Persist(game, "go on from a win", offersNext, [&] { CloseSomething(game, false); });
        }
        EnterLevel(game);
        // Handed over after EnterLevel, when a level is running again.
        C3PlayerControl::instance().UpdateBulletNum(kSpareBalls);
    }
    throw Failure("a player cannot win: {}", DumpJson(GameState()));
}

std::vector<std::string> TakeErrors(Playthrough& game) {
    std::vector<std::string> errors;
    for (const Json& entry : game.log)
        if (entry["level"] == "error") errors.push_back(entry["text"]);
    // Drops the other entries too, so the next call reports only what was logged since.
    game.log.clear();
    return errors;
}

}  // namespace gr
