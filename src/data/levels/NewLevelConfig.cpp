/*
 * Turns a big level's columns into its chain of small levels, and works out its maximum score and
 * star thresholds. AllLevel parses the veer and expand lists and hands them to a LevelData for
 * each place. GetAllScore walks that chain, sums the small levels' totals and their centres, and
 * derives the thresholds from that sum plus a combo bonus. Both keep their results in mutable
 * fields, so a row must be complete before either is called.
 */
#include "data/levels/NewLevelConfig.h"

#include "data/ConstData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/Saturate.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"

namespace gr {
namespace {

/// The thresholds of the first big levels, from one star to three, which no percentage changes.
constexpr std::array<int, 3> kFixedThresholds[] = {{100, 150, 190}, {100, 200, 300}};

}  // namespace

DESCRIBE(LevelData, void, LevelID, IsVeer, IsExpand, SmallIdx, BigIdx, CenterType);
DESCRIBE(NewLevelValue, void, id, small_level_1, small_level_2, small_level_3, small_level_4, center_type, bullet, veer,
         expand, one_star_score, three_star_score, two_star_score, gold_center);
DESCRIBE(NewLevelConfig, void, dataMaps);

// The lists are searched by place, not by small level id, so the same small level may veer in one
// place and not in another. For place 2, the expand text "2:1&3" arrives here as "1&3" and gives
// the indices 1 and 3.
LevelData::LevelData(int idx, int lvid, const std::vector<int>& veerlevel,
                     const std::map<int, std::string>& expandlevel, CenterTypeEnum center)
    : LevelID(lvid),
      IsVeer(std::ranges::count(veerlevel, idx) > 0),
      IsExpand(expandlevel.contains(idx)),
      CenterType(center) {
    if (!IsExpand) return;
    const auto rings = Split(expandlevel.at(idx), '&');
    if (rings.size() < 2) {
        Log::Error("扩张数据错误");
        return;
    }
    SmallIdx = ParseInt(rings[0]).value_or(0);
    BigIdx = ParseInt(rings[1]).value_or(0);
}

bool NewLevelValue::NeedsCell(std::string_view column) const {
    if (column.ends_with("_star_score")) return false;
    // The chain ends at its first place of 0 or less; the places after it are never read.
    constexpr std::string_view kPlace = "small_level_";
    if (!column.starts_with(kPlace) || column.size() != kPlace.size() + 1) return true;
    // With places 12, 0 and 7, small_level_2 is needed because it follows a 12, but small_level_3
    // is not, since the 0 has already ended the chain.
    const int places[] = {small_level_1, small_level_2, small_level_3, small_level_4};
    const int place = column.back() - '0';
    for (int earlier = 1; earlier < place && earlier <= 4; ++earlier)
        if (places[earlier - 1] <= 0) return false;
    return true;
}

const std::vector<LevelData>& NewLevelValue::AllLevel() const {
    if (_alllevel) return *_alllevel;
    const auto veers = VeerLevel();
    const auto expands = ExpandLevel();
    CenterTypeEnum center = CenterType();
    if (EnumName(center).empty()) {
        Log::Error("NewLevelConfig, row {}, center_type: {} is no centre", id, center_type);
        center = CenterTypeEnum::Sphere;
    }

    // Set before the loop, so that a chain without levels is remembered as well.
    _alllevel.emplace();
    for (int place = 1; const int levelId : {small_level_1, small_level_2, small_level_3, small_level_4}) {
        // Stops rather than skips: 12, 0, 7, 0 yields just level 12. The places handed out
        // therefore run from 1 without a hole.
        if (levelId <= 0) break;
        _alllevel->emplace_back(place++, levelId, veers, expands, center);
    }
    return *_alllevel;
}

// A score above 0 doubles as the sign that the work is done; a level worth 0 is worked out again
// on each call.
int NewLevelValue::GetAllScore() const {
    if (score > 0) return score;

    ConfigControl& tables = ConfigControl::instance();
    const int centerScore = tables.ScoreConf().OfRing(0).score;
    int hits = 0;
    score = 0;
    for (const LevelData& level : AllLevel()) {
        // A small level without a row adds neither its rings nor its centre. Two found levels
        // worth 100 and 150, with a centre worth 20, make 290.
        if (const CircleData* rings = tables.SmallLevelConf().GetValueById(level.LevelID)) {
            score = Saturated(int64_t{score} + rings->GetAllScore() + centerScore);
            hits = SaturatingAdd(hits, rings->GetCanHitNum());
        }
    }

    // In an unbroken run one break is Good, one Cool, and all after the fourth or so Perfect.
    const int64_t bonus =
        int64_t{ConstData::SCORE_PREFECT()} * (hits - 4) + ConstData::SCORE_GOOD() + ConstData::SCORE_COOL();
    // The bonus raises the total behind the thresholds, but is not part of the score that is
    // returned.
    const auto total = static_cast<float>(Saturated(score + bonus));
    // Cuts the fraction off: 35 percent of 1234 is 431.9, which gives 431.
    const auto share = [total](float percent) { return RoundToInt(std::trunc(percent * total / 100.0f)); };
    // Ids 1 and 2 take entries 0 and 1 of the fixed list, so level 2 needs 100, 200 and 300
    // whatever its total.
    const bool fixed = id >= 1 && id <= std::ssize(kFixedThresholds);
    // The order here is one, two, three stars, to match the arrays; the fields are declared with
    // three before two.
    std::tie(one_star_score, two_star_score, three_star_score) =
        std::tuple_cat(fixed ? kFixedThresholds[id - 1]
                             : std::array{share(ConstData::STARSCORE_1()), share(ConstData::STARSCORE_2()),
                                          share(ConstData::STARSCORE_3())});
    return score;
}

// Items that are not a number above 0 are dropped without a message, so a column of "0" means that
// no place veers.
std::vector<int> NewLevelValue::VeerLevel() const {
    std::vector<int> places;
    for (const std::string_view item : Split(veer, ','))
        if (const int place = ParseInt(item).value_or(0); place > 0) places.push_back(place);
    return places;
}

// Maps each place to its ring pair, still as text: "2:1&3,4:0&1" gives "1&3" for place 2 and "0&1"
// for place 4. If a place is named twice, the first entry stays.
std::map<int, std::string> NewLevelValue::ExpandLevel() const {
    std::map<int, std::string> pairs;
    for (const std::string_view item : Split(expand, ',')) {
        if (item.empty() || item == "0") continue;
        const auto parts = Split(item, ':');
        if (parts.size() < 2)
            Log::Error("大关卡{}的扩张信息错误", id);
        else if (const int place = ParseInt(parts[0]).value_or(0); place > 0 && !pairs.emplace(place, parts[1]).second)
            Log::Error("NewLevelConfig, row {}, expand: place {} is named again, which is skipped", id, place);
    }
    return pairs;
}

// As a side effect this fills the score cache and star thresholds of the rows it visits.
void NewLevelConfig::DebugAllScore() const {
    for (const NewLevelValue& level : dataMaps)
        Log::Info("关卡id = {}   ==== allscore = {}", level.id, level.GetAllScore());
}

}  // namespace gr
