/*
 * Offers four kinds of outside input by name, each with a maker of examples and a feeder that runs
 * the game on one input. Messages and texts share one game that lives until the process ends, so
 * what an input leaves behind is there for the next. Tables and saves are parsed without
 * exceptions, dropped unless they are JSON objects, and then given a short-lived Game with a data
 * folder of its own, which Tour leads through a menu and into a level. Feeders judge little
 * themselves: an input has passed if nothing crashes, throws or hangs.
 */
#include "fuzz/Targets.h"

#include "data/tables/ConfigControl.h"
#include "engine/core/DateTime.h"
#include "engine/core/TextForms.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/RichText.h"
#include "playtest/Monkey.h"
#include "playtest/TemporaryFolder.h"
#include "shell/panels/UIPanelManager.h"
#include "stress/Errands.h"
#include "stress/Inputs.h"

namespace gr {
namespace {

void WriteTables(const std::filesystem::path& dataFolder, const Json& tables) {
    const std::filesystem::path folder = dataFolder / "Config/Json";
    Files::CreateFolder(folder);
    // Table names come from the input and become file names, so only names made of letters are
    // written: "ScoreConfig" is, "../x" is skipped. The lambda takes an unsigned char because
    // isalpha is undefined for negative values, which bytes outside ASCII can have as plain char.
    for (const auto& table : tables.items())
        if (std::ranges::all_of(table.key(), [](unsigned char c) { return std::isalpha(c); }))
            Files::Write(folder / (table.key() + ".json"), DumpJson({{"dataMaps", table.value()}}));
}

/// A game with a data folder of its own.
struct Game {
    explicit Game(const Json& save, const Json& tables = Json::object()) : play(Prepare(save, tables)) {}

    // Runs while `play` is being constructed, so the tables lie on disk before the Playthrough
    // gets the folder's path. The time is fixed, so that an input meets the same date whenever it
    // is run again.
    PlaythroughOptions Prepare(const Json& save, const Json& tables) const {
        WriteTables(data.path(), tables);
        return {.launch = {.dataFolder = data.path()},
                .preferences = ToPreferences(save),
                .now = ParseDateTime("2026-03-02 12:00:00")};
    }

    /// In long frames, which cost no more than short ones.
    void Hurry(double seconds) {
        // The wait is rounded to whole frames, so one much shorter than kLongestFrame may step
        // none at all.
        for (int frames = RoundToInt(seconds / Clock::kLongestFrame); frames > 0; --frames)
            play.engine().Step(Clock::kLongestFrame);
    }

    void WaitForHome() {
        // Gives up after 20 waits of half a second, 10 s of game time, without an error: a damaged
        // save may never reach the home panel, and the tour goes on regardless. The last half
        // second is waited in either case.
        for (int i = 0; i < 20 && !UIPanelManager::instance().PanelIsOpen(PanelName::HomePanel); ++i) Hurry(0.5);
        Hurry(0.5);
    }

    /// Opens a menu and touches it, then starts the level and shoots.
    void Tour(PanelName menu) {
        WaitForHome();
        TapFirst(play, {"DailyRewardItem.OnClickedChoose"});
        Hurry(0.3);
        TapFirst(play, {"GetMorePanel.OnClickedClose"});
        TapFirst(play, {"DailyRewardPanel.ClosePanel"});
        // Opened through the manager rather than by a tap, so the menu doesn't depend on which
        // buttons the home panel shows for this save.
        UIPanelManager::instance().OpenPanel(menu);
        Hurry(0.3);
        Monkey(play, 0.3);
        UIPanelManager::instance().ClosePanel(menu);
        Hurry(0.3);
        TapFirst(play, {"HomePanel.OnClickedPlay"});
        Hurry(4);
        // Ten rounds of 0.8 s. The third one names the prop button where the others name the fire
        // button; the two closing buttons are listed in each round, since a popup may come up at
        // any time.
        for (int shot = 0; shot < 10; ++shot) {
            TapFirst(play, {"RedpacketADUI.BtnEvnt_Close", "GuidePanel.OnClickedClose",
                            shot == 2 ? "GameProp_Replace.OnClickedUseProp" : "GameFire.OnPointDown"});
            Hurry(0.8);
        }
    }

    // Must stay declared before `play`: members are constructed in this order, and Prepare already
    // uses the folder. They are destroyed in reverse, so the folder also outlasts the game that
    // reads it.
    TemporaryFolder data;
    Playthrough play;
};

// Depends on the length alone, so an input gets the same menu on every run. With 12 bytes, 12 % 5
// = 2 picks AchievementPanel.
PanelName MenuFor(std::string_view input) {
    using enum PanelName;
    constexpr PanelName kMenus[] = {SkinPanel, StorePanel, AchievementPanel, LevelPanel, SettingPanel};
    return kMenus[input.size() % std::size(kMenus)];
}

Json MidGameSave() {
    // The fixed seed starts the same random stream on each call, so inputs are not judged against
    // differing saves.
    RandomStream random(1);
    return AnySave(SaveKind::rich, random);
}

/// A game that lasts for many inputs, since a start costs far more than a message or a text. It is never ended: the
/// statics that it needs may go first.
Game& LastingGame() {
    static Game* game = [] {
        auto* made = new Game(MidGameSave());
        made->WaitForHome();
        // The Game is never deleted, so the destructor of its folder doesn't run either, and the
        // files are removed here. The lambda needs no capture, as `game` is static, and is set by
        // the time the process exits normally.
        std::atexit([] { std::filesystem::remove_all(game->data.path()); });
        return made;
    }();
    return *game;
}

// --- SDK messages

std::string ExampleMessage(RandomStream& random) {
    return DumpJson(AnySdkMessage(random));
}

void FeedMessage(std::string_view input) {
    // The first message pays for the start of the game. The random stream and the open screens
    // carry over, so what a message meets can depend on those before it.
    Game& game = LastingGame();
    game.play.SendSdkMessage(std::string(input));
    game.Hurry(0.1);
    // The monkey carries the game from screen to screen, for messages to find each of them open.
    if (game.play.random().Unit() < 0.05f) Monkey(game.play, 0.1);
}

// --- Tables: an object of rows by table name

constexpr std::string_view kLevelTables = R"({
    "NewLevelConfig": [{"id": 1, "small_level_1": 1, "small_level_2": 2, "center_type": 20, "bullet": 8, "veer": "1",
                        "expand": "1:1&2", "gold_center": 1}],
    "SmallLevelConfig": [
        {"id": 1, "num": 3, "c_1_hit": "1,-1,2,4", "c_1_speed": 40, "c_1_speed_add": 2, "c_1_shape": 0,
         "c_2_hit": "1:1,0:2,1,-1", "c_2_speed": -30, "c_2_shape": 1,
         "c_3_hit": "3:2,1,0,-1", "c_3_speed": 20, "c_3_shape": 2},
        {"id": 2, "num": 1, "c_1_hit": "1,1,0", "c_1_speed": 50, "c_1_shape": 0}]})";

std::string ExampleTables(RandomStream& random) {
    constexpr std::string_view kOthers[] = {
        "AchievementConfig", "BulletShopConfig", "BulletSkinConfig", "ConstellationConfig", "DailyRewardConfig",
        "GameDataConfig",    "GoldStoreConfig",  "GuideConfig",      "ScoreConfig",         "BatteryConfig"};
    Json tables = Json::parse(kLevelTables);
    // Half of the examples get one of the game's real tables besides the level tables. Only its
    // "dataMaps" rows are taken, because WriteTables wraps them in that key again.
    if (random.Unit() < 0.5f) {
        const std::string name(AnyOf(kOthers, random));
        const auto text = Files::Read(SharedFolder() / "assets/Config/Json" / (name + ".json"));
        tables[name] = ParseJson(text.value(), name).value().at("dataMaps");
    }
    return DumpJson(tables);
}

// Starts an Engine without a Playthrough, which is enough to read the tables and score the levels.
// The folder is declared first so that it outlives the engine, and the tables must be written
// before the engine starts. The log is discarded, since broken tables may fill it.
void ScoreLevels(const Json& tables) {
    const TemporaryFolder data;
    WriteTables(data.path(), tables);
    Log::SetSink([](Log::Level, std::string_view) {});
    const Engine engine(Launch{.dataFolder = data.path()}.Configure({}));
    for (const NewLevelValue& level : ConfigControl::instance().NewLevelConf().GetAllValue()) level.GetAllScore();
}

void FeedTables(std::string_view input) {
    // With exceptions switched off, text that isn't JSON gives a discarded value, which is no
    // object and ends the input here.
    const Json tables = Json::parse(input, nullptr, false);
    if (!tables.is_object()) return;
    // Play takes far longer than reading, so only some of the inputs get that far.
    if (std::hash<std::string_view>()(input) % 4 != 0) return ScoreLevels(tables);
    Json save = MidGameSave();
    save["key_new_curlevelid"] = 0;
    // The Game is a temporary, so it ends with this statement and takes its folder along.
    Game(save, tables).Tour(MenuFor(input));
}

// --- Stored values: an object of values by key

std::string ExampleSave(RandomStream& random) {
    return DumpJson(AnySave(AnyOf(std::array{SaveKind::midGame, SaveKind::rich, SaveKind::damaged}, random), random));
}

void FeedSave(std::string_view input) {
    if (const Json save = Json::parse(input, nullptr, false); save.is_object()) Game(save).Tour(MenuFor(input));
}

// --- Rich text

std::string ExampleText(RandomStream& random) {
    constexpr std::string_view kTexts[] = {"[{0}/<color=#4BED28FF>{1:D2}</color>] of {0:N2}, {{{1:F2}}}",
                                           "120\n<size=14>01:30</size> ∞ ￥0.3",
                                           "<size=40><color=#FFC324>发射小球，穿过玻璃环。</color> Fire away</size>"};
    return std::string(AnyOf(kTexts, random));
}

void FeedText(std::string_view input) {
    LastingGame();
    // Spawned once, after LastingGame has made sure that there is a running game, and then reused
    // for later texts. The settings below are therefore assigned for each input, or they would
    // linger from the last one.
    static Text& text = *Scene::Spawn("Kit/Label")->Get<Text>();
    text.text = input;
    // The length picks the layout: 6 bytes wrap and may shrink to size 10, 7 do neither, 8 only
    // wrap and 9 only shrink.
    text.wrap = input.size() % 2 == 0;
    text.minFontSize = input.size() % 3 == 0 ? 10 : 0;
    const Vec2 size = text.Extent().size();
    // One test covers both sides, since an infinity or NaN in either makes the sum infinite or
    // NaN. The Failure leaves the feeder uncaught, which the fuzzer counts as a crash.
    if (!std::isfinite(size.x + size.y)) throw Failure("the text has no finite size");
    text.MissingGlyphs();
    PlainText(input);
    Format(input, 7, 0.3f);
}

// The names are what follows "--" on the command line. A new target needs an entry here and a
// place in the usage line that main.cpp prints.
constexpr FuzzTarget kTargets[] = {{"sdk", ExampleMessage, FeedMessage},
                                   {"tables", ExampleTables, FeedTables},
                                   {"save", ExampleSave, FeedSave},
                                   {"text", ExampleText, FeedText}};

}  // namespace

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    const FuzzTarget* found = std::ranges::find(kTargets, name, &FuzzTarget::name);
    return found == std::end(kTargets) ? nullptr : found;
}

}  // namespace gr
