#pragma once

#include <map>

#include "data/levels/LevelEnums.h"
#include "data/tables/Table.h"

namespace gr {

/// One small level in its place in a big level.
struct LevelData {
    LevelData() = default;
    /// `idx` is that place, from 1. The lists are those of the big level, by place.
    LevelData(int idx, int lvid, const std::vector<int>& veerlevel, const std::map<int, std::string>& expandlevel,
              CenterTypeEnum center);

    /// Its row of SmallLevelConfig.
    int LevelID = 0;
    /// Every break reverses all rings.
    bool IsVeer = false;
    /// The two rings with these indices, from 0, keep trading radii.
    bool IsExpand = false;
    int SmallIdx = 0;
    int BigIdx = 0;
    CenterTypeEnum CenterType = CenterTypeEnum::Sphere;
};

/// One big level: a chain of up to four small ones.
struct NewLevelValue {
    int id = 0;
    /// The first that is 0 or less ends the chain.
    int small_level_1 = 0, small_level_2 = 0, small_level_3 = 0, small_level_4 = 0;
    int center_type = 0;
    /// The balls in stock at the start.
    int bullet = 0;
    /// The places that veer, such as "1,3".
    std::string veer;
    /// "place:ring&ring" for each place that expands, separated by ",".
    std::string expand;
    /// Valid once GetAllScore has been called, whatever the file says.
    mutable int one_star_score = 0, three_star_score = 0, two_star_score = 0;
    /// Above 0, the last centre pays gold, once.
    int gold_center = 0;

    const std::vector<LevelData>& AllLevel() const;
    /// The points for every arc and centre, without combos. Also sets the star thresholds.
    int GetAllScore() const;
    bool IsFinallyLevel(int idx) const { return !AllLevel().empty() && AllLevel().back().LevelID == idx; }
    CenterTypeEnum CenterType() const { return static_cast<CenterTypeEnum>(center_type); }
    /// The star thresholds are worked out, and no small level is looked for past the end of the chain, so a file need
    /// not hold them.
    bool NeedsCell(std::string_view column) const;

private:
    std::vector<int> VeerLevel() const;
    std::map<int, std::string> ExpandLevel() const;

    mutable std::optional<std::vector<LevelData>> _alllevel;
    mutable int score = 0;
};

struct NewLevelConfig : Table<NewLevelConfig, NewLevelValue> {
    int GetLevelCount() const { return GetCount(); }
    const NewLevelValue* GetLevelByIdx(int idx) const { return GetValueByIdx(idx); }
    /// Logs every level's maximum score.
    void DebugAllScore() const;
};

}  // namespace gr
