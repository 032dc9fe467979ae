/*
 * Turns one small level's columns into its rings and adds up their breakable arcs and points.
 * Parsed builds the rings as written, and AllCircle copies them and cuts out the arcs that lead
 * back to this level. The totals read AllCircle, so their descent through nested levels comes to
 * an end. Each stage is cached in a mutable field, so the columns must be filled in before the
 * first call.
 */
#include "data/levels/CircleData.h"

#include <set>

#include "data/tables/ConfigControl.h"
#include "engine/core/Saturate.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(CircleData, void, id, num, c_1_hit, c_2_hit, c_3_hit, c_4_hit, c_5_hit, c_1_shape, c_2_shape, c_3_shape,
         c_4_shape, c_5_shape, c_1_speed, c_2_speed, c_3_speed, c_4_speed, c_5_speed, c_1_speed_add, c_2_speed_add,
         c_3_speed_add, c_4_speed_add, c_5_speed_add, c_1_rotation_Y, c_2_rotation_Y, c_3_rotation_Y, c_4_rotation_Y,
         c_5_rotation_Y);

const std::vector<OneCircleData>& CircleData::AllCircle() const {
    if (!rings_.empty()) return rings_;
    rings_ = Parsed();
    for (size_t i = 0; i < rings_.size(); ++i) {
        for (ArcItemData& arc : rings_[i].HitState) {
            if (arc.arcType != ArcTypeEnum::Level || !IsInside(arc.levelId)) continue;
            Log::Error("SmallLevelConfig, row {}, c_{}_hit: level {} leads back to this one", id, i + 1, arc.levelId);
            // A default arc has hitNum 0 and no nested level, so it adds nothing to the totals but
            // keeps its share of the ring.
            arc = {};
        }
    }
    return rings_;
}

int CircleData::GetCanHitNum() const {
    if (!canHitNum_) {
        int sum = 0;
        for (const OneCircleData& ring : AllCircle()) sum = SaturatingAdd(sum, ring.GetCanHitNum());
        canHitNum_ = sum;
    }
    return *canHitNum_;
}

int CircleData::GetAllScore() const {
    if (!allScore_) {
        const ScoreConfig& scores = ConfigControl::instance().ScoreConf();
        int sum = 0;
        // Ring i is priced by row i of ScoreConfig, as row 0 is the centre. The number advances
        // for empty rings too.
        for (int number = 1; const OneCircleData& ring : AllCircle())
            sum = SaturatingAdd(sum, ring.GetCanHitNum_Score(scores.OfRing(number++).score));
        allScore_ = sum;
    }
    return *allScore_;
}

const std::vector<OneCircleData>& CircleData::Parsed() const {
    if (!parsed_.empty()) return parsed_;

    const auto hits = std::array{c_1_hit, c_2_hit, c_3_hit, c_4_hit, c_5_hit};
    const auto shapes = std::array{c_1_shape, c_2_shape, c_3_shape, c_4_shape, c_5_shape};
    const auto speeds = std::array{c_1_speed, c_2_speed, c_3_speed, c_4_speed, c_5_speed};
    const auto pulses = std::array{c_1_speed_add, c_2_speed_add, c_3_speed_add, c_4_speed_add, c_5_speed_add};
    const auto rotations = std::array{c_1_rotation_Y, c_2_rotation_Y, c_3_rotation_Y, c_4_rotation_Y, c_5_rotation_Y};

    // A num of 7 gives five rings and one of 0 gives one, so the result is not empty and can serve
    // as its own cache flag.
    const int count = std::clamp(num, 1, kMostRings);
    if (count != num) Log::Error("SmallLevelConfig, row {}, num: {} is not from 1 to {}", id, num, kMostRings);

    float direction = c_1_speed < 0 ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        if (!hits[i]) Log::Error("SmallLevelConfig, row {}, c_{}_hit: missing, so the ring is empty", id, i + 1);
        OneCircleData& ring = parsed_.emplace_back(i == 0 ? speeds[i] : std::abs(speeds[i]), pulses[i],
                                                   hits[i].value_or("-1"), shapes[i], rotations[i], id, i);
        // An empty ring does not flip the direction. With speeds 30, 20 and 40 and ring 2 empty,
        // ring 3 gets -40, as if it followed ring 1 directly.
        if (i == 0 || ring.IsNull()) continue;
        direction = -direction;
        ring.Speed *= direction;
    }
    return parsed_;
}

bool CircleData::NeedsCell(std::string_view column) const {
    if (!column.starts_with("c_") || column.size() < 4 || column[3] != '_') return true;
    // With num at 2, c_2_speed is needed, but c_3_speed and c_2_speed_add are not.
    return column[2] - '0' <= num && column.substr(4) == "speed";
}

// Walks the nested levels with an explicit stack. It reads Parsed, not AllCircle, because
// AllCircle calls it while its own list is still being corrected.
bool CircleData::IsInside(int levelId) const {
    std::set<int> seen;
    for (std::vector<int> open{levelId}; !open.empty();) {
        const int next = open.back();
        open.pop_back();
        if (next == id) return true;
        const CircleData* level = ConfigControl::instance().SmallLevelConf().GetValueById(next);
        // A level already seen is not opened again, or a loop among other levels that does not
        // pass through this one would run forever. An id without a row is a dead end.
        if (!level || !seen.insert(next).second) continue;
        for (const OneCircleData& ring : level->Parsed())
            for (const ArcItemData& arc : ring.HitState)
                if (arc.arcType == ArcTypeEnum::Level) open.push_back(arc.levelId);
    }
    return false;
}

}  // namespace gr
