/*
 * Decides what the player is granted: the daily sign-in, gold arcs, cubes and gold centres. The
 * state sits in the preference store, so quotas and draws carry on after a restart. Gold arcs and
 * cubes share one scheme, in which each block of levels adds to a running quota and a saved count
 * says how much of it is used. IsGoldArc counts its own success, whereas IsPropCube only draws and
 * leaves the counting to GetCubePropType.
 */
#include "data/player/PlayerData.h"

#include "data/ConstData.h"
#include "data/achievements/AchieveManager.h"
#include "data/player/Stored.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/core/TextForms.h"
#include "engine/platform/Preferences.h"
#include "framework/helpers/CommonFunction.h"

namespace gr {
namespace {

constexpr std::string_view kSignKey = "key_DailyReward_new";
constexpr std::string_view kSignOverKey = "key_OverDailyReward_new";
constexpr std::string_view kGoldArcKey = "key_goldarcnum";
constexpr std::string_view kCubeKey = "key_propcubenum";
constexpr std::string_view kCubeBagKey = "key_propcubetype";

/// Earlier levels get neither gold arcs nor cubes.
constexpr int kFirstRewardLevel = 3;
/// One normal arc in so many turns to gold while the quota lasts.
constexpr int kGoldArcOdds = 20;
/// The weight of each CubePropType in a draw.
constexpr std::array randomvalue{7, 2, 1};

std::string GoldCenterKey(int levelid) {
    return fmt::format("key_goldcenter{}", levelid);
}

// The calendar day of the last claim, and the sign-in day that comes after it: claiming day 3
// stores 4.
struct LastSignIn {
    std::chrono::local_days day;
    int next;
};

// An entry that cannot be read is reported and then treated like no entry, so the sign-in begins
// again at day 1.
std::optional<LastSignIn> StoredSignIn() {
    const std::string text = Preferences::GetString(kSignKey);
    if (text.empty()) return std::nullopt;
    const auto parts = Split(text, '_');
    const auto time = ParseDateTime(parts[0]);
    const int next = ParseInt(parts.back()).value_or(0);
    if (time && next >= 1) return LastSignIn{DayOf(*time), next};
    Preferences::ReportUnusable(kSignKey, "it is not a date and a day number");
    return std::nullopt;
}

/// How many blocks of levels have begun by this level. Blocks of no size never do.
int64_t BlocksBegun(int levelid, int blockSize) {
    // With blocks of 10, level 10 gives 9 / 10 + 1 = 1 and level 11 gives 2.
    return blockSize > 0 ? (levelid - 1) / blockSize + 1 : 0;
}

}  // namespace

bool PlayerData::CanGetSign() const {
    const auto last = StoredSignIn();
    // Comparing with < means that a clock set back before the last claim blocks claiming until the
    // calendar has passed that day.
    return !last || last->day < DayOf(Clock::Calendar());
}

int PlayerData::GetSignDayIdx() const {
    const auto last = StoredSignIn();
    if (!last) return 1;
    // While no claim is due, the day shown is the one claimed last: today, or on a later day when the clock has been
    // set back since.
    return last->day >= DayOf(Clock::Calendar()) ? last->next - 1 : last->next;
}

bool PlayerData::ReceiveAward() {
    if (!CanGetSign()) return false;
    const int day = GetSignDayIdx();
    // With 7 rows in the table, claiming day 7 sets this mark. CanShowDailyReward reads it, while
    // CanGetSign goes by the date alone.
    if (day >= ConfigControl::instance().DailyRewardConf().GetCount()) Preferences::SetInt(kSignOverKey, 1);
    Preferences::SetString(kSignKey, fmt::format("{}_{}", DateTimeText(Clock::Calendar()), SaturatingAdd(day, 1)));
    AchieveManager::instance().TriggerEnter(AchievementType::Signin, day);
    eventUpdateSign();
    return true;
}

bool PlayerData::CanShowDailyReward() const {
    return Preferences::GetInt(kSignOverKey) == 0;
}

bool PlayerData::IsGoldArc(int levelid) {
    if (levelid < kFirstRewardLevel) return false;
    // With 2 arcs per block of 10 levels, level 11 is in the second block and the quota is 4 in
    // total, so arcs not granted in the first block can still come. The quota is tested before the
    // draw.
    const int64_t quota = BlocksBegun(levelid, ConstData::GOLDARC_LEVEL()) * ConstData::GOLDARC_NUM();
    if (GetGoldArc() >= quota || Random::Rules().Range(0, kGoldArcOdds) != 0) return false;
    SetGoldArc();
    return true;
}

int PlayerData::GetGoldArc() const {
    return StoredCount(kGoldArcKey);
}

void PlayerData::SetGoldArc() {
    AddToStoredCount(kGoldArcKey, 1);
}

bool PlayerData::IsPropCube(int levelid) const {
    if (levelid < kFirstRewardLevel) return false;
    const int blockSize = ConstData::PROPCUBE_LEVEL();
    const int64_t blocks = BlocksBegun(levelid, blockSize);
    const int64_t owed = blocks * ConstData::PROPCUBE_NUM() - GetPropCube();
    if (owed <= 0) return false;
    // Levels that remain in the block after this one. With 3 cubes per 10 levels and 1 given,
    // level 4 owes 2 with 6 left, a chance of 2 in 6; at level 8, 2 are owed with 2 left, so the
    // cube is certain. On the block's last level 0 are left, and the first test answers before an
    // empty range is drawn from.
    const int levelsLeft = Saturated(blocks * blockSize - levelid);
    return owed >= levelsLeft || Random::Rules().Range(0, levelsLeft) < owed;
}

CubePropType PlayerData::GetCubePropType() {
    std::vector<int> drawn = CommonFunction::ToIntList(Preferences::GetString(kCubeBagKey), ',', kCubeBagKey);
    if (drawn.size() >= randomvalue.size()) drawn.clear();

    // Each kind not yet drawn goes in as often as its weight. The first draw picks from 7, 2 and 1
    // entries; once kind 0 is gone, kind 1 has 2 chances in 3. Fewer than three kinds are drawn at
    // this point, so the pool cannot be empty.
    std::vector<int> pool;
    for (int kind = 0; kind < std::ssize(randomvalue); ++kind)
        if (std::ranges::count(drawn, kind) == 0) pool.insert(pool.end(), randomvalue[kind], kind);
    drawn.push_back(pool[Random::Rules().Range(0, static_cast<int>(pool.size()))]);

    Preferences::SetString(kCubeBagKey, CommonFunction::ListToString(drawn, ','));
    SetPropCube();
    return static_cast<CubePropType>(drawn.back());
}

int PlayerData::GetPropCube() const {
    return StoredCount(kCubeKey);
}

void PlayerData::SetPropCube() {
    AddToStoredCount(kCubeKey, 1);
}

bool PlayerData::IsGoldCenter(int levelid) const {
    const NewLevelValue* level = ConfigControl::instance().NewLevelConf().GetValueById(levelid);
    // A level that the table lacks has no gold centre.
    return level && level->gold_center > 0 && GetGoldCenter(levelid) <= 0;
}

int PlayerData::GetGoldCenter(int levelid) const {
    return Preferences::GetInt(GoldCenterKey(levelid));
}

void PlayerData::SetGoldCenter(int levelid) {
    Preferences::SetInt(GoldCenterKey(levelid), 1);
}

}  // namespace gr
