/*
 * Lets bots play the levels and reports on them in three ways: whether each level can be won
 * cleanly, how often the casual bot wins along the levels, and how gold comes in over one whole
 * game. The first two play levels separately through TryLevel, spread over processes by
 * InParallel, so their jobs hand back JSON and the parent does the printing. The third is a single
 * long Playthrough whose player data carries over from level to level. Each returns whether its
 * checks held.
 */
#include "balance/Reports.h"

#include <numeric>

#include "balance/Trial.h"
#include "data/ConstData.h"
#include "data/achievements/AchieveManager.h"
#include "data/levels/BonusLevel.h"
#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/platform/Files.h"
#include "play/hud/NewGamePanel.h"
#include "playtest/Parallel.h"
#include "playtest/Screenful.h"
#include "playtest/TemporaryFolder.h"

namespace gr {
namespace {

/// Three stars need not come at the first try.
constexpr int kTriesForThreeStars = 6;

// `rates` holds percentages, with level 1 at index 0. A rate of 0 lies at height 280 and one of
// 100 at 40, as the picture's y runs downwards.
std::string CurveSvg(const std::vector<double>& rates) {
    const auto x = [](double level) { return 50 + 7 * level; };
    const auto y = [](double rate) { return 280 - 2.4 * rate; };
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="780" height="320" font-family="sans-serif" font-size="12" fill="#A9BBDD">)"
        R"(<rect width="780" height="320" fill="#0A1030"/><text x="50" y="22">Casual bot: wins in 100, by level</text>)";
    // The same marks serve both axes: percentages at the left, level numbers below.
    for (int mark = 0; mark <= 100; mark += 20) {
        svg += fmt::format(
            R"(<path d="M50 {0}H757" stroke="#25386E"/><text x="20" y="{0}">{1}</text><text x="{2}" y="300">{1}</text>)",
            y(mark), mark, x(mark) - 6);
    }
    std::string trend;
    for (int i = 0; i < std::ssize(rates); ++i) {
        // The trend averages up to ten levels, from four before to five after, so that two rounds
        // of the five-level beat even out. The window is cut off at the ends: the first point
        // covers levels 1 to 6.
        const auto first = rates.begin() + std::max(i - 4, 0),
                   last = rates.begin() + std::min<int>(i + 6, rates.size());
        trend += fmt::format("{},{:.1f} ", x(i + 1),
                             y(std::accumulate(first, last, 0.0) / static_cast<double>(last - first)));
        svg += fmt::format(R"(<circle cx="{}" cy="{:.1f}" r="2.5" fill="#FFC324"/>)", x(i + 1), y(rates[i]));
    }
    return svg + fmt::format(R"(<polyline points="{}" fill="none" stroke="#2FE6C4" stroke-width="3"/></svg>)"
                             "\n",
                             trend);
}

/// Waits for a button of the screen to come within reach, and taps it.
void Press(Playthrough& game, std::string_view handler) {
    // Gives the button up to 15 seconds of game time, dismissing whatever the bot can in between.
    // After that the tap is tried regardless.
    for (int tries = 0; tries < 30 && !FindTouchPoint(handler); ++tries) {
        game.Wait(0.5);
        Bot(game, Style::careful).Dismiss();
    }
    game.Tap(TouchPointOf(handler));
}

void ClaimAchievements() {
    AchieveManager& achievements = AchieveManager::instance();
    // Goes through a copy, so the list itself may change while rewards are claimed.
    for (AchievementInfo* info : std::vector(achievements.CompletedList))
        if (info->IsCompleted == AchievementState::Completed) achievements.GetAchieveReward(*info);
}

/// Buys the cheapest locked skin if the gold is there.
bool BuySkin() {
    ConfigControl& tables = ConfigControl::instance();
    PlayerData& player = PlayerData::instance();
    for (const BulletSkinValue& skin : tables.BulletSkinConf().GetAllValue()) {
        const int price = tables.BulletShopConf().GetValueById(skin.type)->price;
        // Settles on the first locked skin in table order whose price is not negative. If the gold
        // is short, it returns false and tries no later skin.
        if (price >= 0 && !player.SkinIsUnlock_Bullet(skin.id).isUnlock_Skin)
            return player.GetPlayerGold() >= price && player.BuySkin_Bullet(skin.id);
    }
    return false;
}

}  // namespace

bool ProveLevels(int seeds) {
    const std::vector<int> levels = AllLevelIds();
    const std::vector<Json> faults = InParallel(static_cast<int>(levels.size()), [&](int index) {
        std::vector<std::string> found;
        int bestStars = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const Trial trial = TryLevel(levels[index], Style::careful, seed);
            // One loss with any seed is enough to fault the level, whereas three stars need to
            // come only once.
            if (!trial.won) found.push_back(fmt::format("the careful bot loses with seed {}", seed));
            found.insert(found.end(), trial.complaints.begin(), trial.complaints.end());
            bestStars = std::max(bestStars, trial.stars);
        }
        // The thorough bot steps in only if the careful one never got three stars, and stops as
        // soon as it does.
        for (int seed = 1; seed <= kTriesForThreeStars && bestStars < 3; ++seed)
            bestStars = TryLevel(levels[index], Style::thorough, seed).stars;
        if (bestStars < 3) found.emplace_back("no bot gets three stars");
        return Json(found);
    });

    int sound = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        // A level without faults gives an empty list and counts as 1.
        sound += faults[i].empty();
        for (const Json& fault : faults[i]) fmt::print("level {}: {}\n", levels[i], fault.get<std::string>());
    }
    fmt::print("{} of {} levels are won by the careful bot, give three stars and log no warning\n", sound,
               levels.size());
    return sound == std::ssize(levels);
}

bool DrawCurve(int seeds, const std::filesystem::path& picture) {
    // The count of ordinary levels also serves as the last id, because the jobs play ids 1 to
    // `lastLevel`. This needs those ids to run without gaps.
    const auto lastLevel =
        static_cast<int>(std::ranges::count_if(AllLevelIds(), [](int id) { return !IsBonusLevel(id); }));
    const std::vector<Json> levels = InParallel(lastLevel, [&](int index) {
        std::array<int, 4> stars{};
        double seconds = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const Trial trial = TryLevel(index + 1, Style::casual, seed);
            // Slot 0 collects the plays that ended without a star; the win rate below takes these
            // as the lost ones.
            ++stars[trial.stars];
            seconds += trial.seconds;
        }
        return Json{{"stars", stars}, {"seconds", seconds / seeds}};
    });

    std::vector<double> rates;
    fmt::print("level  wins in 100   lost  1 star  2 stars  3 stars  seconds\n");
    for (const Json& level : levels) {
        const auto stars = level["stars"].get<std::array<int, 4>>();
        rates.push_back(100.0 * (seeds - stars[0]) / seeds);
        // The bar has one mark for every 4 wins in 100, so a rate of 88 draws 22.
        fmt::print("{:5}  {:11.0f}  {:5}  {:6}  {:7}  {:7}  {:7.0f}  {}\n", rates.size(), rates.back(), stars[0],
                   stars[1], stars[2], stars[3], level["seconds"].get<double>(),
                   std::string(static_cast<size_t>(rates.back() / 4), '#'));
    }
    // Takes level numbers from 1, both ends included.
    const auto mean = [&](int first, int last) {
        return std::accumulate(&rates[first - 1], &rates[last - 1] + 1, 0.0) / (last - first + 1);
    };
    // Only full tens are printed; levels left over at the end get no line here.
    for (int first = 1; first + 9 <= lastLevel; first += 10)
        fmt::print("levels {} to {}: {:.0f} wins in 100\n", first, first + 9, mean(first, first + 9));
    if (!picture.empty()) Files::Write(picture, CurveSvg(rates));
    // The count must be tested first: with 79 levels, the mean from 80 on would divide by zero.
    // The curve passes if the first ten levels average at least 90 wins in 100 and those from 80
    // on between 40 and 75.
    return lastLevel >= 80 && mean(1, 10) >= 90 && mean(80, lastLevel) >= 40 && mean(80, lastLevel) <= 75;
}

bool FollowEconomy(uint64_t seed) {
    // Declared before the game, so that the folder outlives the game that saves into it.
    const TemporaryFolder data;
    Playthrough game(PlayerAt(1, seed, data.path()));
    PlayerData& player = PlayerData::instance();
    Object listener;
    int earned = 0;
    // Only gains are added up; spending on a skin does not lower `earned`.
    PlayerData::eventUpdateGold.Add(&listener, [&](int change, bool) { earned += std::max(change, 0); });

    ReachHome(game);
    Press(game, "HomePanel.OnClickedPlay");
    fmt::print("level  tries  gold earned  in all\n");
    size_t complaints = 0;
    // A win sets `tries` to 0 as its line is printed, and the loop's step makes that 1 for the
    // next level. After a loss the count goes on.
    for (int tries = 1, earnedBefore = 0; player.GetCurLevelID() <= ConstData::LEVEL_MAX(); ++tries) {
        const Trial trial = PlayOut(game, Style::casual);
        for (const std::string& complaint : trial.complaints) fmt::print("{}\n", complaint);
        complaints += trial.complaints.size();
        if (trial.won) {
            // Claimed before the line is printed, so that the rewards count towards the level that
            // brought them.
            ClaimAchievements();
            fmt::print("{:5}  {:5}  {:11}  {:6}  {}\n", NewGamePanel::curBigLevel, std::exchange(tries, 0),
                       earned - earnedBefore, earned, BuySkin() ? "buys a skin" : "");
            earnedBefore = earned;
        }
        Press(game, trial.won ? "NewGamePanel.OnClickedNext" : "NewGamePanel.OnClickedRestart");
    }
    // Only complaints decide the result; the gold figures are for reading.
    return complaints == 0;
}

}  // namespace gr
