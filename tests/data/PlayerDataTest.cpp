/*
 * Checks the player's saved progress: levels, gold, skins, gifts, sign-in, quotas and
 * achievements. SetUp writes small tables and then calls Launch, which restarts the engine, sets
 * the clock and initializes the managers; a test calls Launch again to see what was saved or to
 * have new tuning read. PlayerData and AchieveManager are shared singletons that feed each other,
 * so a finished level can complete an achievement, which grants a skin, which completes another.
 */
#include <set>

#include "data/DataFixture.h"
#include "data/achievements/AchieveManager.h"
#include "data/player/PlayerData.h"
#include "engine/platform/Preferences.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {
namespace {

using testing::ElementsAre;

struct PlayerDataTest : DataFixture {
    void SetUp() override {
        DataFixture::SetUp();
        // One gold arc is due per ten levels and one cube per five.
        Tuning({{"GOLDARC_LEVEL", "10"}, {"GOLDARC_NUM", "1"}, {"PROPCUBE_LEVEL", "5"}, {"PROPCUBE_NUM", "1"}});
        Table("NewLevelConfig", R"({"id": 1, "small_level_1": 11, "gold_center": 1})");
        Table("BulletShopConfig", R"({"id": 1, "price": 500}, {"id": 2, "price": -1}, {"id": 3, "price": 1000})");
        // A skin's type names its shop row: skins 1 and 2 cost 500 and skin 4 costs 1000. Skin 3
        // has price -1, so it is not sold and comes only with achievement 20.
        Table("BulletSkinConfig", R"({"id": 1, "type": 1, "achievement_id": "-1"},
            {"id": 2, "type": 1, "effect_price": 50, "achievement_id": "-1"},
            {"id": 3, "type": 2, "effect_price": 50, "achievement_id": "20"},
            {"id": 4, "type": 3, "effect_price": 50, "achievement_id": "-1"})");
        Table("DailyRewardConfig", R"({"ID": 1}, {"ID": 2})");
        Table("AchievementConfig",
              R"({"id": "40", "type": 13, "param": 2000000000}, {"id": "30", "type": 6, "param": 1},
            {"id": "20", "type": 1, "param": 2, "reward": 100}, {"id": "10", "type": 14, "param": 3})");
        Launch("2026-01-31 12:00:00");
    }

    /// Starts the game anew at that time, with panels that only open.
    void Launch(std::string_view time) {
        Restart();
        SetClock(time);
        for (const char* panel : {"Alert", "AchieveTipPanel"})
            AddFile(fmt::format("Prefab/{}.template.json", panel),
                    fmt::format(R"({{"BasePanel": {{"panel_name": "{}"}}}})", panel));
        RedpacketSDKManager::Instance().Initialize();
        Achievements().Initialize();
    }

    static PlayerData& Player() { return PlayerData::instance(); }
    static AchieveManager& Achievements() { return AchieveManager::instance(); }
    static int Progress(AchievementType type) {
        return Achievements().GetProgressByAchievementType(static_cast<int>(type));
    }
    static std::string Stored(std::string_view key) { return Preferences::GetString(key); }
};

// Time and score are kept apart, each at its best, so a record may mix two wins: 900 with 150,
// then 800 with 100, is stored as 800 and 150. The stars follow the best score, two from 150 and
// three from 190.
TEST_F(PlayerDataTest, ALevelKeepsItsBestTimeScoreAndStars) {
    Tuning({{"SCORE_GOOD", "0"}, {"SCORE_COOL", "0"}, {"SCORE_PREFECT", "0"}});
    const struct {
        int time, score;
        const char* record;
        int stars;
    } wins[] = {{900, 150, "1_900_150_1", 2},
                {950, 100, "1_900_150_1", 2},
                {800, 100, "1_800_150_1", 2},
                {999, 190, "1_800_190_1", 3}};
    for (const auto& win : wins) {
        Player().SetFinishedLevel(1, win.time, win.score, 1);
        EXPECT_EQ(Stored("key_levelstate_1"), win.record);
        EXPECT_EQ(Progress(AchievementType::AllStarNum), win.stars);
    }
    EXPECT_EQ(Player().GetCurLevelID(), 2);
    // Each of the four wins counts here, but the level counts as passed only once.
    EXPECT_EQ(Player().GetLevelFinish(), 4);
    EXPECT_EQ(Progress(AchievementType::LevelPass), 1);
}

// SetPlayerGold adds a change to the balance. A withdrawal larger than the balance is refused
// whole and sends no event: 30 - 50 leaves 30. The smallest int is among the changes because it
// cannot be negated without overflow. At the top the balance stays put, yet the event still
// reports the 5 that was asked for.
TEST_F(PlayerDataTest, GoldIsNeverOverdrawnAndNeverWraps) {
    constexpr int kMost = std::numeric_limits<int>::max();
    std::vector<int> changes;
    PlayerData::eventUpdateGold.Add(&Player(), [&](int change, bool) { changes.push_back(change); });
    for (const int change : {30, -50, -kMost - 1, -30, kMost, 5}) Player().SetPlayerGold(change, false);
    EXPECT_THAT(changes, ElementsAre(30, -30, kMost, 5));
    EXPECT_EQ(Player().GetPlayerGold(), kMost);
}

TEST_F(PlayerDataTest, SkinsAreBoughtOnceAndOnlyWhenForSale) {
    // One short of 500, the lowest price.
    Player().SetPlayerGold(499, false);
    EXPECT_FALSE(Player().EnoughBuySkinBullet());
    EXPECT_FALSE(Player().BuySkin_Bullet(2));
    EXPECT_TRUE(UIPanelManager::instance().PanelIsOpen(PanelName::Alert));

    // 499 + 601 makes 1100, which leaves 600 after skin 2.
    Player().SetPlayerGold(601, false);
    EXPECT_TRUE(Player().EnoughBuySkinBullet());
    EXPECT_TRUE(Player().BuySkin_Bullet(2));
    // Already owned, not for sale, and not in the table.
    for (const int skin : {2, 3, 404}) EXPECT_FALSE(Player().BuySkin_Bullet(skin)) << skin;
    // The one skin left for sale costs 1000, and 600 remain.
    EXPECT_FALSE(Player().EnoughBuySkinBullet());
    // An effect can be bought without owning its skin; its price of 50 leaves 550.
    EXPECT_TRUE(Player().BuySkinEffect_Bullet(3));
    EXPECT_EQ(Player().GetPlayerGold(), 550);
    EXPECT_EQ(Stored("key_skin_bullet_allunllock"), "1,2,");

    // The ball worn before a try-out comes back after it; an owned ball is no try-out and stays. Each case starts
    // from the last one's ball: the sixth tries 404 over a try-out of 3 that began with 2 worn. A save edited to keep
    // a ball that is not owned, or one the table no longer has, gets the first ball instead.
    struct TryOut {
        // A kept of 0 leaves the saved ball as the try-out stored it.
        int worn, tried, after, kept = 0;
    };
    for (const auto& [worn, tried, after, kept] :
         {TryOut{2, 2, 2}, {2, 3, 2}, {2, 404, 2}, {1, 3, 1}, {1, 2, 2}, {3, 404, 2}, {2, 3, 1, 4}, {2, 404, 1, 404}}) {
        Player().SetSkinBullet(worn);
        Player().SetSkinBullet(tried);
        // Written after the try-out has begun, since beginning it stores a ball under this key.
        if (kept) Preferences::SetInt("key_skin_bullet_beforetryout", kept);
        Player().ResetTryOut();
        EXPECT_EQ(Player().GetSkinBullet(), after) << worn << " then " << tried << ", keeping " << kept;
        // Ending a try-out that is already over must change nothing.
        Player().ResetTryOut();
        EXPECT_EQ(Player().GetSkinBullet(), after) << worn << " then " << tried << ", ended twice";
    }
}

TEST_F(PlayerDataTest, AGiftLadderClimbsAndStartsOverOnALaterDayOnly) {
    // GetAdGift pays, climbs one step and sets the wait for the next gift; UpdateNeedTime takes
    // one second off. The fifth gift has no successor and sets no new wait, so 300 runs on to 299,
    // and the sixth call pays 0 at 298.
    for (const auto& [gold, wait] : {std::pair(100, 30), {200, 60}, {300, 180}, {400, 300}, {500, 299}, {0, 298}}) {
        EXPECT_EQ(Player().GetAdGift(), gold);
        EXPECT_EQ(Player().GetCoinAdNeedTime(), wait);
        Player().UpdateNeedTime();
    }
    EXPECT_EQ(Player().GetCurCoinAdNum(), 500);
    // The shop has a ladder of its own, still on its first step.
    EXPECT_EQ(Player().GetCurCoinShopAdNum(), 100);

    // A clock set back does not start the ladder over.
    SetClock("2026-01-30 12:00:00");
    EXPECT_FALSE(Player().CanGetAdGift());
    // The same day and month a year on, at an earlier hour: only a comparison of whole dates sees
    // that it is later.
    SetClock("2027-01-31 08:00:00");
    EXPECT_TRUE(Player().CanGetAdGift());
    EXPECT_EQ(Player().GetCoinAdNeedTime(), 0);
}

TEST_F(PlayerDataTest, SignInAdvancesByClaims) {
    EXPECT_TRUE(Player().ReceiveAward());
    EXPECT_FALSE(Player().ReceiveAward());
    // The save holds the time of the claim and the next day to claim, 2. GetSignDayIdx still
    // answers 1 until a later date comes.
    EXPECT_EQ(Stored("key_DailyReward_new"), "2026-01-31 12:00:00_2");
    EXPECT_EQ(Player().GetSignDayIdx(), 1);

    // The month is higher but the date is earlier, so no claim is allowed.
    SetClock("2025-12-31 12:00:00");
    EXPECT_FALSE(Player().CanGetSign());
    EXPECT_EQ(Player().GetSignDayIdx(), 1);
    // A month has gone by, yet the index moves on by one, because it counts claims and not days.
    SetClock("2026-03-01 00:00:00");
    EXPECT_EQ(Player().GetSignDayIdx(), 2);
    EXPECT_TRUE(Player().CanShowDailyReward());
    EXPECT_TRUE(Player().ReceiveAward());
    EXPECT_FALSE(Player().CanShowDailyReward());
}

TEST_F(PlayerDataTest, QuotasAreMetAndNeverExceeded) {
    const auto goldArcs = [](int level) {
        int count = 0;
        for (int arc = 0; arc < 1000; ++arc) count += Player().IsGoldArc(level);
        return count;
    };
    // The calls share one running count, so their order matters, and the braces keep it from left
    // to right. At 15 two blocks of ten have begun and two arcs are owed; 20 lies in the second
    // block and adds none; 21 opens the third and adds one.
    EXPECT_THAT((std::array{goldArcs(2), goldArcs(15), goldArcs(20), goldArcs(21)}), ElementsAre(0, 2, 0, 1));

    std::set<CubePropType> bag;
    for (int level = 1; level <= 60; ++level) {
        if (Player().IsPropCube(level)) bag.insert(Player().GetCubePropType());
        // The cube of a block of five has come by its fourth level: one by level 4, two by level
        // 9.
        if (level % 5 == 4) {
            EXPECT_EQ(Player().GetPropCube(), level / 5 + 1) << level;
        }
        // Fifteen levels bring three cubes, and a set of size three means that no kind came twice.
        // The exchange empties the bag for the next three.
        if (level % 15 == 0) {
            EXPECT_EQ(std::exchange(bag, {}).size(), 3u) << level;
        }
    }

    // A block length of zero or less switches the feature off, however large the quota.
    Tuning({{"GOLDARC_LEVEL", "0"}, {"GOLDARC_NUM", "9"}, {"PROPCUBE_LEVEL", "-1"}, {"PROPCUBE_NUM", "99"}});
    Launch("2026-01-31 12:00:00");
    EXPECT_EQ(goldArcs(99), 0);
    EXPECT_FALSE(Player().IsPropCube(99));
}

TEST_F(PlayerDataTest, CompletionsCascadeEvenWhileAListenerSortsTheList) {
    std::vector<std::string> completed;
    AchieveManager::eventShowCompleted.Add(&Player(), [&](const AchievementValue& row) {
        completed.push_back(row.id);
        // Reorders the list in the middle of a completion, so the manager cannot rely on positions
        // in it across this event.
        std::ranges::sort(Achievements().UncompletedList, AchieveManager::SortAchievement);
    });
    Achievements().TriggerEnter(AchievementType::LevelPass);
    EXPECT_THAT(completed, ElementsAre());

    // The second level grants a skin, which is the first skin.
    Achievements().TriggerEnter(AchievementType::LevelPass);
    // Achievement 20 needs two levels and grants skin 3; that skin at once meets achievement 30,
    // which needs one.
    EXPECT_THAT(completed, ElementsAre("20", "30"));
    EXPECT_EQ(Stored("key_skineffect_bullet_allunllock"), "3,");

    Achievements().TriggerEnter(AchievementType::AllStarNum, 3);
    // Three stars complete 10, and 40 follows once the others are done, although nothing here
    // counts up to its param.
    EXPECT_THAT(completed, ElementsAre("20", "30", "10", "40"));
    EXPECT_THAT(Achievements().UncompletedList, ElementsAre());
    EXPECT_EQ(Achievements().CanGetRewardCount(), 4);
}

TEST_F(PlayerDataTest, EverythingSurvivesARestart) {
    for (const int level : {7, 8}) Player().SetFinishedLevel(level, 950, 830, 1);
    // The two levels have completed achievement 20, which stands first and pays 100 gold.
    Achievements().GetAchieveReward(*Achievements().CompletedList.front());
    Player().SetPlayerGold(1550, false);
    for (const int skin : {2, 4}) {
        Player().BuySkin_Bullet(skin);
        Player().BuySkinEffect_Bullet(skin);
    }
    Player().SetSkinBullet(2);
    Player().GetShopAdGift();
    Player().ReceiveAward();
    Player().SetGoldCenter(1);
    Player().SetBGMState(true);
    Player().SetNeedTipSkin(true, 3);

    // Later on the same day, so the sign-in and the gift still count as taken.
    Launch("2026-01-31 23:00:00");
    EXPECT_EQ(Player().GetCurLevelID(), 9);
    EXPECT_EQ(Player().GetLevelState(8).maxscore, 830);
    // 100 + 1550, less 500 and 1000 for the skins and 50 for each of two effects.
    EXPECT_EQ(Player().GetPlayerGold(), 50);
    EXPECT_EQ(Player().GetSkinBullet(), 2);
    for (const BulletState& skin : Player().allskin_bullet()) {
        EXPECT_TRUE(skin.isUnlock_Skin) << skin.skinId;
        EXPECT_TRUE(skin.isUnlock_Effect) << skin.skinId;
    }
    EXPECT_EQ(Player().GetCurCoinShopAdNum(), 200);
    // Eleven hours have passed on the clock, but the wait is not shortened by time away.
    EXPECT_EQ(Player().GetCoinShopAdNeedTime(), 30);
    EXPECT_FALSE(Player().CanGetSign());
    EXPECT_FALSE(Player().IsGoldCenter(1));
    EXPECT_TRUE(Player().GetBGMState());
    EXPECT_THAT(Player().needTipsIds(), ElementsAre(3));
    EXPECT_EQ(Achievements().CompletedCount(), 2);
    // Two achievements are complete and one reward has been claimed.
    EXPECT_EQ(Achievements().CanGetRewardCount(), 1);
    // Skins 2, 3 and 4; the first ball is not counted.
    EXPECT_EQ(Progress(AchievementType::BulletSkinNum), 3);
}

TEST_F(PlayerDataTest, DamagedValuesReadAsTheirDefaults) {
    // Numbers out of range, texts that are no date, a list with one bad entry and an unknown
    // state.
    const Preferences::Values damaged{{"key_new_curlevelid", std::numeric_limits<int>::max()},
                                      {"key_playergold", -5},
                                      {"key_gamevolume", 40.0f},
                                      {"key_AdCount", 99},
                                      {"key_AdTime", "yesterday"},
                                      {"key_DailyReward_new", "never_3"},
                                      {"key_skin_bullet_allunllock", "1,x,2,"},
                                      {"AchievementState_20", 7}};
    for (const auto& [key, value] : damaged) Preferences::Set(key, value);
    // Empties the log, so that what is read below comes from the new launch alone.
    TakeLog();
    Launch("2026-01-31 12:00:00");

    EXPECT_EQ(Player().GetCurLevelID(), 1);
    EXPECT_EQ(Player().GetPlayerGold(), 0);
    EXPECT_EQ(Player().GetVolume(), 1);
    EXPECT_EQ(Player().GetAdGift(), 100);
    // The day 3 is dropped along with the unreadable date in front of it.
    EXPECT_EQ(Player().GetSignDayIdx(), 1);
    // Only the bad entry x is lost; the 2 after it still counts.
    EXPECT_TRUE(Player().SkinIsUnlock_Bullet(2).isUnlock_Skin);
    EXPECT_EQ(Achievements().CompletedCount(), 0);
    const auto log = TakeLog();
    for (const auto& entry : damaged) EXPECT_THAT(log, testing::Contains(testing::HasSubstr(entry.first)).Times(1));
}

}  // namespace
}  // namespace gr
