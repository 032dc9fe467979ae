/*
 * Starts games, lets a bot play a level and sums up how it went. TryLevel takes the whole path: it
 * fills a temporary data folder, starts a game with PlayerAt's preferences, passes the home
 * screen, moves to the level and hands over to PlayOut. The order matters, because ReachHome and
 * PlayOut each wait for a panel and throw if it does not open in time.
 */
#include "balance/Trial.h"

#include "data/levels/BonusLevel.h"
#include "data/tables/ConfigControl.h"
#include "engine/platform/Files.h"
#include "play/hud/GameScore.h"
#include "play/hud/NewGamePanel.h"
#include "playtest/GameState.h"
#include "playtest/TemporaryFolder.h"
#include "shell/CommonFunc.h"
#include "shell/panels/UIPanelManager.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {
namespace {

constexpr int kLastGuide = 17;

// Runs frames until the panel is open, and none if it already is. The 30 seconds count by RealNow,
// not by the Clock::Now that times a trial.
void WaitForPanel(Playthrough& game, PanelName panel) {
    for (const double end = Clock::RealNow() + 30; !UIPanelManager::instance().PanelIsOpen(panel); game.Frame())
        if (Clock::RealNow() > end) throw Failure("{} did not open", EnumName(panel));
}

}  // namespace

PlaythroughOptions PlayerAt(int level, uint64_t seed, const std::filesystem::path& dataFolder) {
    PlaythroughOptions options{.launch = {.dataFolder = dataFolder}, .seed = seed, .scriptedSdk = true};
    // The preference holds the level before the wanted one, so 20 for level 21. A bonus level has
    // no such predecessor and gets 0.
    options.preferences["key_new_curlevelid"] = IsBonusLevel(level) ? 0 : level - 1;
    for (int guide = 1; guide <= kLastGuide; ++guide) options.preferences[fmt::format("key_guide{}", guide)] = 1;
    return options;
}

void ReachHome(Playthrough& game) {
    WaitForPanel(game, PanelName::HomePanel);
    if (BasePanel* signIn = UIPanelManager::instance().GetPanel(PanelName::DailyRewardPanel)) signIn->ClosePanel();
}

Trial PlayOut(Playthrough& game, Style style) {
    WaitForPanel(game, PanelName::NewGamePanel);
    const double start = Clock::Now();
    Bot(game, style).PlayLevel();

    const GameScore& score = *Scene::Find<NewGamePanel>()->gameScore;
    Trial trial{.won = LevelResult() == Result::won,
                .score = score.FinalScore(),
                .ballsLeft = C3PlayerControl::instance().GetBallNum(),
                .seconds = Clock::Now() - start};
    trial.stars = CommonFunc::GetStarNum(
        trial.won, trial.score, *ConfigControl::instance().NewLevelConf().GetValueById(NewGamePanel::curBigLevel));
    // Emptying the log here keeps these entries out of the next trial if the same game is played
    // on.
    for (const Json& entry : std::exchange(game.log, Json::array()))
        if (entry["level"] != "info") trial.complaints.push_back(entry["text"]);
    return trial;
}

Trial TryLevel(int level, Style style, uint64_t seed, const std::map<std::string, Json>& tables) {
    const TemporaryFolder data;
    Files::CreateFolder(data.path() / "Config/Json");
    for (const auto& [name, rows] : tables)
        Files::Write(data.path() / "Config/Json" / (name + ".json"), DumpJson({{"dataMaps", rows}}));

    // Declared after the folder and so destroyed before it: the game never outlives its data. The
    // tables above are already written when it starts.
    Playthrough game(PlayerAt(level, seed, data.path()));
    ReachHome(game);
    C3CameraControl::instance().MoveToGame(level);
    return PlayOut(game, style);
}

std::vector<int> AllLevelIds() {
    const TemporaryFolder data;
    const Playthrough game(PlayerAt(1, 1, data.path()));
    std::vector<int> ids;
    for (const NewLevelValue& level : ConfigControl::instance().NewLevelConf().GetAllValue()) ids.push_back(level.id);
    return ids;
}

}  // namespace gr
