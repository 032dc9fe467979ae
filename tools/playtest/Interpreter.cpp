/*
 * Carries out one text command at a time against a Playthrough. Run splits the line into words,
 * Dispatch finds the command in a table and runs it, and the command takes its arguments from the
 * same words, so words left over at the end are an error. The checking commands share one path:
 * ReadCondition parses, Look fetches the current value and Holds compares. Whatever goes wrong in
 * a command is thrown as a Failure, and values kept by `remember` last from line to line.
 */
#include "playtest/Interpreter.h"

#include "engine/core/DateTime.h"
#include "engine/core/reflect/ValueTypes.h"
#include "engine/platform/Java.h"
#include "engine/render/Graphics.h"
#include "engine/ui/layout/Layout.h"
#include "playtest/Bench.h"
#include "playtest/GameState.h"
#include "playtest/Members.h"
#include "playtest/Monkey.h"
#include "playtest/Screenful.h"
#include "playtest/bot/Bot.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/views/UIManager.h"
#include "standins/ScriptedBridge.h"

namespace gr {
namespace {

// In seconds, the upper bound for waits and time limits. kMost bounds counts and indexes, and fits
// an int, to which they are converted.
constexpr double kLongestWait = 1e7;
constexpr int kMost = 1'000'000;

Json PreferencesJson() {
    Json values = Json::object();
    for (const auto& [key, value] : Preferences::All()) {
        // A preference holds one of several types, so visit picks the writer for the type held,
        // and the JSON keeps numbers and strings apart.
        std::visit([&, &key = key]<class T>(const T& held) { ValueTypeOf<T>().Write(&held, values[key]); }, value);
    }
    return values;
}

/// One member of every entry of a list.
Json Column(const Json& list, const char* member) {
    Json column = Json::array();
    for (const Json& entry : list) column.push_back(entry.at(member));
    return column;
}

// Lists handlers, not controls: a control with two handlers adds two entries, and a name shared by
// two controls appears twice.
Json ReachableHandlers() {
    Json handlers = Json::array();
    for (const ShownControl& control : ShownControls())
        if (control.reachable)
            for (const std::string& handler : control.handlers) handlers.push_back(handler);
    return handlers;
}

Vec2 ReadTarget(Words& words) {
    const std::string target = words.Text();
    // A number after the target is optional and taken whenever words are left, so a target has to
    // be a command's last argument.
    return TouchPointOf(target, words.empty() ? std::nullopt : std::optional<int>(words.Number(0, kMost)));
}

template <class E>
E ReadEnum(Words& words) {
    const std::string name = words.Text();
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value) throw Failure("\"{}\" is not one of the choices", name);
    return *value;
}

/// What a command has just shown gets its place now, so that a touch can follow without a frame between them.
void SettleLayouts() {
    for (const SceneObject* root : Scene::Get().roots())
        for (Layout* layout : root->GetAllInChildren<Layout>())
            if (layout->running()) layout->Refresh();
}

void Open(Words& words) {
    const std::string name = words.Text();
    // Panel names are tried first, so a name that is both a panel and a view opens the panel. Only
    // panels take further words as arguments; after a view's name they are left for Run to reject.
    if (const auto panel = ParseEnum<PanelName>(name)) {
        PanelArgs arguments;
        ReadContext context("open");
        ReadJson(arguments, words.Values(), context);
        UIPanelManager::instance().OpenPanel(*panel, arguments);
        // An object of that name in the scene also counts as open, so the Failure comes only if
        // neither the manager nor the scene knows the panel.
        if (!UIPanelManager::instance().PanelIsOpen(*panel) && !Scene::Find(name))
            throw Failure("{} did not open", name);
    } else if (UIManager* views = UIManager::Instance()) {
        views->Open(name);
        if (!views->IsOpening(name)) throw Failure("there is no panel or view {}", name);
    }
}

void Shot(const std::string& file) {
    const Bitmap picture = Graphics::Get().Capture();
    // An empty picture means that nothing could be captured, and is caught before a file is
    // written.
    if (picture.bytes.empty() || !picture.SavePng(file)) throw Failure("cannot draw to {}", file);
}

// Searches for text, in arrays entry by entry: ["Level 3", "Shop"] contains "Lev", and also the
// number 3, which is first turned into "3". A bare number or object contains nothing.
bool Contains(const Json& whole, const Json& part) {
    if (whole.is_array())
        return std::any_of(whole.begin(), whole.end(), [&](const Json& each) { return Contains(each, part); });
    const std::string text = part.is_string() ? part.get<std::string>() : DumpJson(part);
    return whole.is_string() && whole.get_ref<const std::string&>().find(text) != std::string::npos;
}

using Comparison = bool (*)(const Json& actual, const Json& value);
// The empty name is what a condition without a comparison gets, so it must stay in the table. It
// means equal to the value or, for an array, having it as an entry. The order comparisons ask for
// a number first, because the JSON library orders values of different types by type: null < 5
// would hold.
const std::map<std::string, Comparison, std::less<>> kComparisons = {
    {"",
     [](const Json& a, const Json& b) { return a == b || (a.is_array() && std::count(a.begin(), a.end(), b) > 0); }},
    {"<", [](const Json& a, const Json& b) { return a.is_number() && a < b; }},
    {"<=", [](const Json& a, const Json& b) { return a.is_number() && a <= b; }},
    {">", [](const Json& a, const Json& b) { return a.is_number() && a > b; }},
    {">=", [](const Json& a, const Json& b) { return a.is_number() && a >= b; }},
    {"~", Contains},
};

}  // namespace

Json Interpreter::Run(std::string_view line) {
    Words words(line);
    Json value = Dispatch(words);
    // Tested only after the command has run, so what it did stays done even though the line fails.
    if (!words.empty()) throw Failure("what is \"{}\" for?", words.Rest());
    return value;
}

Json Interpreter::Dispatch(Words& words) {
    Playthrough& game = game_;
    // Hands over a record and leaves an empty one, so a second `log` shows only what came since
    // the first. Look reads the same records without emptying them.
    const auto take = [](Json& record) { return std::exchange(record, Json::array()); };

    /// A command that returns nothing answers null.
    struct Command {
        std::string_view name;
        std::function<Json()> run;
    };
    // Brings the commands to one signature: a callable that returns nothing is wrapped to answer
    // null, while others are stored as they are.
    const auto command = []<class Run>(std::string_view name, Run run) {
        if constexpr (std::is_void_v<std::invoke_result_t<Run>>)
            return Command{name, [run] { return run(), Json(); }};
        else
            return Command{name, run};
    };

    // Built anew for each call, since the entries refer to this call's words. Building it reads no
    // words; that happens when the chosen entry runs.
    const Command commands[] = {
        // Time
        command("wait", [&] { game.Wait(words.Number(0, kLongestWait)); }),
        command("clock",
                [&] {
                    const auto time = ParseDateTime(words.Text());
                    if (!time) throw Failure("expected a time like \"2026-02-01 09:00:00\"");
                    Clock::Get().SetCalendar(*time);
                }),
        command("background", [&] { game.engine().SetBackground(true); }),
        command("foreground", [&] { game.engine().SetBackground(false); }),
        command("restart", [&] { game.Restart(); }),

        // Looking
        command("state", [&] { return GameState(); }),
        command("rings", RingsJson),
        command("buttons", ButtonsJson),
        command("texts", TextsJson),
        command("prefs", PreferencesJson),
        command("log", [&] { return take(game.log); }),
        command("sounds", [&] { return take(game.sounds); }),
        command("sdk-calls", [&] { return take(game.sdkCalls); }),
        command("shot", [&] { Shot(words.Text()); }),

        // Checking
        command("expect", [&] { return Expect(words, true); }),
        command("expect-not", [&] { return Expect(words, false); }),
        command("until", [&] { return Until(words, true); }),
        command("until-not", [&] { return Until(words, false); }),
        command("remember",
                [&] {
                    // Two statements, because the name must be read before the key. `remember
                    // before gold` stores the gold under "before" and answers it too.
                    const std::string name = words.Text();
                    return remembered_[name] = Look(words.Text());
                }),
        command("check-texts",
                [&] {
                    if (const auto flaws = TextFlaws(); !flaws.empty()) throw Failure("{}", fmt::join(flaws, "; "));
                }),

        // Touching
        command("tap", [&] { game.Tap(ReadTarget(words), game.FreeFinger()); }),
        command("down", [&] { game.Down(ReadTarget(words)); }),
        command("move", [&] { game.Move(ReadTarget(words)); }),
        command("up", [&] { game.Up(); }),
        command("back", [&] { game.Back(); }),
        command("autoplay",
                [&] {
                    Bot(game, ReadEnum<Style>(words)).PlayLevel();
                    return GameState();
                }),
        command("shoot",
                [&] {
                    const auto kind = ReadEnum<Kind>(words);
                    Bot(game, Style::careful).Shoot(kind, words.empty() ? 60 : words.Number(0, kLongestWait));
                }),
        command("dismiss", [&] { Bot(game, Style::careful).Dismiss(); }),
        command("monkey", [&] { Monkey(game, words.Number(0, kLongestWait)); }),

        // Reaching inside
        command("get", [&] { return GetMember(words.Text()); }),
        command("set",
                [&] {
                    // The name is read in a statement of its own: C++ leaves the order of a call's
                    // arguments open, and the value could otherwise be taken from the line first.
                    // `call`, `store` and `bench` do likewise.
                    const std::string name = words.Text();
                    SetField(name, words.Value());
                }),
        command("call",
                [&] {
                    const std::string name = words.Text();
                    Json result = CallMethod(name, words.Values());
                    SettleLayouts();
                    return result;
                }),
        command("store",
                [&] {
                    const std::string key = words.Text();
                    Preferences::Set(key, ToPreference(words.Value()));
                }),
        command("open",
                [&] {
                    Open(words);
                    SettleLayouts();
                }),
        command("sdk", [&] { game.SendSdkMessage(words.Rest()); }),
        command("sdk-answer",
                [&] {
                    // Only the scripted bridge can be given answers; with another one the cast
                    // gives null.
                    auto* scripted = dynamic_cast<ScriptedBridge*>(&Java::Get().bridge());
                    if (!scripted) throw Failure("only the SDK of --sdk scripted can be told what to answer");
                    std::string method = words.Text();
                    scripted->Answer(std::move(method), words.Value());
                }),

        // Measuring
        command("bench",
                [&] {
                    // At least 1, as Bench's quantiles need a sample.
                    const auto frames = static_cast<int>(words.Number(1, kMost));
                    return Bench(game, frames, words.empty() ? std::nullopt : std::optional(ReadTarget(words)));
                }),
        command("measure", [&] { return Measure(game, [&] { Dispatch(words); }); }),
    };

    const std::string name = words.Text();
    const auto* found = std::ranges::find(commands, name, &Command::name);
    if (found == std::end(commands)) throw Failure("there is no command {}", name);
    // `sdk-answer` alone goes ahead without starting the game, so that answers can be in place for
    // calls made during the start. An unknown command has already failed by now and starts
    // nothing. `measure` comes through here a second time for the command it wraps, as in `measure
    // wait 10`.
    if (name != "sdk-answer") game.StartUp();
    return found->run();
}

// The order matters: fixed names and prefixes go first, any other key with a dot is taken for a
// member, and what remains must be a key of GameState. "rings" alone answers their number, unlike
// the command of that name, which lists them.
Json Interpreter::Look(const std::string& key) {
    constexpr std::string_view kStored = "prefs.";
    constexpr std::string_view kShown = "shown.";
    if (key == "texts") return Column(TextsJson(), "text");
    if (key == "buttons") return ReachableHandlers();
    if (key == "dead-spots") return DeadSpotsJson();
    if (key == "log") return Column(game_.log, "text");
    if (key == "sounds") return Column(game_.sounds, "path");
    if (key == "sdk-calls") return Column(game_.sdkCalls, "method");
    if (key == "sdk-args") return Column(game_.sdkCalls, "args");
    if (key.starts_with(kStored)) return PreferencesJson().value(key.substr(kStored.size()), Json());
    if (key.starts_with(kShown)) return ObjectShown(key.substr(kShown.size()));
    if (key == "rings") return RingsJson().size();
    if (key.starts_with("rings.")) {
        // "rings.0.arcs.1.radius" becomes "/0/arcs/1/radius", the form in which flatten() names
        // its entries. A path that doesn't exist gives null, not a Failure.
        std::string path = key.substr(key.find('.'));
        std::ranges::replace(path, '.', '/');
        return RingsJson().flatten().value(path, Json());
    }
    if (key.find('.') != key.npos) return GetMember(key);

    const Json state = GameState();
    // A misspelt key has to fail here, or `expect-not` would pass on a value that doesn't exist.
    if (!state.contains(key)) throw Failure("the state has no {}", key);
    return state[key];
}

// "$name", "$name+50" and "$name-50" stand for what was remembered.
Json Interpreter::ValueOrRemembered(Words& words) {
    if (!words.Peek().starts_with('$')) return words.Value();
    const std::string word = words.Text();
    // For "$gold+50" the sign is at 5, so the name is "gold" and stod reads "+50"; with 200
    // remembered, the answer is 250. Without a sign, npos is cut to the word's size and the value
    // is returned as it was, of whatever type. A name with + or - in it can't be recalled, as it
    // is cut at the sign.
    const size_t sign = std::min(word.find_first_of("+-"), word.size());
    const auto found = remembered_.find(word.substr(1, sign - 1));
    if (found == remembered_.end()) throw Failure("nothing is remembered as {}", word);
    if (sign == word.size()) return found->second;
    return found->second.get<double>() + std::stod(word.substr(sign));
}

Interpreter::Condition Interpreter::ReadCondition(Words& words) {
    Condition condition{words.Text()};
    // In `balls >= 3` the second word is in the table and is consumed. In `balls 3` it is not, so
    // the comparison stays empty and the word is read as the value.
    if (kComparisons.contains(words.Peek())) condition.comparison = words.Text();
    condition.value = ValueOrRemembered(words);
    return condition;
}

bool Interpreter::Holds(const Condition& condition) {
    // Looks the key up afresh on each call, which is what lets Until notice a change. The value to
    // compare with was fixed when the condition was read.
    return kComparisons.at(condition.comparison)(Look(condition.key), condition.value);
}

Json Interpreter::Expect(Words& words, bool wanted) {
    const Condition condition = ReadCondition(words);
    // The message looks the value up again; no frame runs in between, so the game hasn't moved on.
    if (Holds(condition) != wanted) throw Failure("{} is {}", condition.key, DumpJson(Look(condition.key)));
    return true;
}

Json Interpreter::Until(Words& words, bool wanted) {
    const Condition condition = ReadCondition(words);
    const double seconds = words.empty() ? 30 : words.Number(0, kLongestWait);
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // deadline is tested only after it, so with 0 seconds there is a single look and no frame.
    // kSlack lets a clock that is a hair short of the end count as having reached it.
    for (const double end = Clock::RealNow() + seconds; Holds(condition) != wanted; game_.Frame()) {
        if (Clock::RealNow() + Clock::kSlack >= end)
            throw Failure("after {} s {} is {}", seconds, condition.key, DumpJson(Look(condition.key)));
    }
    return true;
}

}  // namespace gr
