/*
 * Plays a seeded save under constant interference and then checks that a level can still be won.
 * `Weather` hooks into the end of each frame, where it reads the log, keeps the time and now and
 * then disturbs the game; `Rampage` meanwhile picks turns for the monkey, a bot, a walk home or a
 * restart. For the last check the disturbances stop, but the log check and the time limit stay in
 * force.
 */
#include "stress/Rampage.h"

#include "data/player/PlayerData.h"
#include "engine/core/DateTime.h"
#include "engine/platform/Java.h"
#include "engine/render/Screen.h"
#include "playtest/GameState.h"
#include "playtest/Monkey.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/bot/Bot.h"
#include "stress/Errands.h"
#include "stress/Inputs.h"

namespace gr {
namespace {

/// Seconds.
constexpr double kLongestWin = 1800;

/// Interferes with a running game between any two frames, and watches its log.
class Weather {
public:
    /// Thrown out of a frame when the time given to `Limit` is over.
    struct TimeUp {};

    Weather(Playthrough& game, bool damagedSave) : game_(game), damagedSave_(damagedSave) {
        game.afterFrame = [this] { AfterFrame(); };
    }

    void Calm() { stormy_ = false; }
    // Counts from now: at 100 seconds, a limit of 30 ends at 130. With no value the end is
    // infinite and is never reached.
    void Limit(std::optional<double> seconds) { end_ = seconds ? seconds_ + *seconds : HUGE_VAL; }
    /// Of game time, over all restarts.
    double seconds() const { return seconds_; }

    std::map<std::string, int> counts;

private:
    void AfterFrame() {
        seconds_ += Clock::Delta();
        CheckLog();
        // Comes after the log check, so an error in the last frame is still reported, and before
        // the test for storms, so limits also hold in the calm.
        if (seconds_ > end_) throw TimeUp();
        if (!stormy_) return;

        if (Every(6, "sound messages")) Send(DumpJson(AnySdkMessage(game_.random())));
        if (Every(10, "malformed messages")) SendMalformed();
        if (Every(30, "times in the background")) LeaveAndReturn();
        if (Every(60, "clock changes")) MoveClock(AnyOf(kClockChanges, game_.random()));
        if (Every(30, "long frames")) game_.engine().Step(game_.random().Range(0.0f, 3.0f));
        if (Every(200, "resizes")) Screen::Get().Resize(AnyOf(kScreens, game_.random()));
        if (Every(40, "frames drawn")) game_.engine().Draw();
    }

    /// True once in about so many seconds.
    bool Every(double seconds, const char* what) {
        // The chance per frame is the frame's length over `seconds`. With frames of 0.02 s and a
        // mean of 6 s it would be 1 in 300.
        if (game_.random().Unit() >= Playthrough::kFrame / seconds) return false;
        ++counts[what];
        return true;
    }

    void CheckLog() {
        for (const std::string& error : TakeErrors(game_)) {
            const bool aboutTheSave = error.find("key_") != error.npos || error.starts_with("DemoSdk_Account");
            if (!answersBadMessage_ && !(damagedSave_ && aboutTheSave)) throw Failure("the game logged: {}", error);
        }
        // `SendMalformed` runs after the check of its own frame, so the flag excuses what is
        // logged up to the next check and no longer.
        answersBadMessage_ = false;
    }

    static void Send(std::string text) { Java::Get().bridge().Send({"ZqSdkCallback", "callback", std::move(text)}); }

    void SendMalformed() {
        RandomStream& random = game_.random();
        Json message = AnySdkMessage(random);
        Spoil(message, random);
        const std::string text = DumpJson(message);
        Send(random.Unit() < 0.2f ? text.substr(0, random.Range(0, static_cast<int>(text.size()))) : text);
        answersBadMessage_ = true;
    }

    void LeaveAndReturn() {
        const int seconds = AnyOf(std::array{0, 2, 40, 4000, 90'000}, game_.random());
        game_.engine().SetBackground(true);
        // After 4000 seconds away the calendar moves by all of them, but no more than 10 pass as
        // real time.
        Clock::Get().PassRealTime(std::min(seconds, 10));
        MoveClock(seconds);
        game_.engine().SetBackground(false);
    }

    static void MoveClock(int seconds) { Clock::Get().SetCalendar(Clock::Calendar() + std::chrono::seconds(seconds)); }

    static constexpr int kDay = 24 * 60 * 60;
    // A day forward stands here three times, so it is drawn more often. The largest step, 20,000
    // days, is 1,728,000,000 seconds and still fits a 32-bit `int`; 25,000 days would not.
    static constexpr int kClockChanges[] = {-3600, 3600, -kDay, kDay, kDay, kDay, 400 * kDay, -20'000 * kDay};
    static inline const IVec2 kScreens[] = {{576, 1024}, {360, 780}, {600, 800}};

    Playthrough& game_;
    bool damagedSave_;
    bool stormy_ = true;
    bool answersBadMessage_ = false;
    double seconds_ = 0;
    double end_ = HUGE_VAL;
};

/// The monkey alone would hardly ever see the end of a level, so a bot plays for a while and is cut off anywhere.
void LetABotPlay(Playthrough& game, Weather& weather, double seconds) {
    weather.Limit(seconds);
    try {
        for (;;) {
            EnterLevel(game);
            Bot(game, AnyOf(std::array{Style::careful, Style::casual, Style::thorough}, game.random())).PlayLevel();
        }
    } catch (const Weather::TimeUp&) {
        // Without this the next frame would throw again, with nothing there to catch it.
        weather.Limit(std::nullopt);
    }
    // The exception can leave `PlayLevel` in the middle of a touch, so both fingers are lifted
    // before the next turn.
    game.Up(0);
    game.Up(1);
}

}  // namespace

Json Rampage(uint64_t seed, double seconds) {
    RandomStream random(seed);
    // Five seeds in a row cover the five kinds, and seed 7 gives `pastTheEnd`. This relies on
    // `damaged` being the last enumerator.
    const auto kind = static_cast<SaveKind>(seed % (static_cast<int>(SaveKind::damaged) + 1));
    const TemporaryFolder data;
    Playthrough game({.launch = {.dataFolder = data.path(),
                                 .language = random.Unit() < 0.3f ? SystemLanguage::Chinese : SystemLanguage::English},
                      .preferences = ToPreferences(AnySave(kind, random)),
                      .seed = seed,
                      .now = ParseDateTime("2026-03-02 23:55:00")});
    Weather weather(game, kind == SaveKind::damaged);

    while (weather.seconds() < seconds) {
        const float turn = random.Unit();
        if (turn < 0.6f) {
            Monkey(game, random.Range(2.0f, 60.0f));
        } else if (turn < 0.85f) {
            LetABotPlay(game, weather, random.Range(3.0f, 70.0f));
        } else if (turn < 0.97f) {
            GoHome(game);
        } else {
            game.Restart();
            ++weather.counts["restarts"];
        }
    }
    Monkey(game, random.Range(2.0f, 20.0f));
    Json counts = weather.counts;
    counts["minutes of game time"] = weather.seconds() / 60;

    weather.Calm();
    GoHome(game);
    const int won = PlayerData::instance().GetLevelFinish();
    weather.Limit(kLongestWin);
    try {
        EnterLevel(game);
        WinLevel(game);
    } catch (const Weather::TimeUp&) {
        throw Failure("the level does not end: {} {}", DumpJson(GameState()), DumpJson(RingsJson()));
    }
    // A count already at the largest `int` cannot rise, so it is let off.
    if (PlayerData::instance().GetLevelFinish() == won && won < std::numeric_limits<int>::max())
        throw Failure("the level that was won at the end did not count");
    return counts;
}

}  // namespace gr
