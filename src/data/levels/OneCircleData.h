#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/levels/LevelEnums.h"

namespace gr {

/// One token of an arc string.
struct ArcItemData {
    // Values of `hitNum`. Any negative one is a gap, and any other above kNormal a bullet arc.
    static constexpr int kGap = -1;
    static constexpr int kUnbreakable = 0;
    static constexpr int kNormal = 1;
    static constexpr int kBullet = 2;
    static constexpr int kGold = 4;

    int hitNum = kUnbreakable;
    ArcTypeEnum arcType = ArcTypeEnum::Nomal;
    /// The small level that a Level arc carries.
    int levelId = 0;

    bool operator==(const ArcItemData&) const = default;
};

/// One ring of a small level.
///
/// Its arc string cuts it into equal arcs, one to a token: "hitNum", "hitNum:arcType" or, for an unbreakable arc that
/// carries a nested level, "3:levelId". So "1,1:1,0,-1,3:12" is a normal arc, one that fades, an unbreakable one, a gap
/// and small level 12.
struct OneCircleData {
    OneCircleData() = default;
    /// `levelid` and `idx`, the ring's index from 0, only serve to report a bad token.
    OneCircleData(float speed, float speedadd, std::string_view hit, int shape, int rotation_Y, int levelid, int idx);

    /// Degrees a second.
    float Speed = 0;
    /// The factor on the speed at the height of a pulse.
    float SpeedAdd = 1;
    ShapeTypeEnum ShapeType = ShapeTypeEnum::Circle;
    std::vector<ArcItemData> HitState;
    int RotationY = 0;

    /// The arc string, with both parts of every token.
    std::string GetHitData() const;
    /// No entry, or just one gap.
    bool IsNull() const;
    /// The arcs that can be broken at some time, those of nested levels included.
    int GetCanHitNum() const;
    /// `basescore` for each such arc of this ring, and the whole score of each nested level.
    int GetCanHitNum_Score(int basescore) const;
};

}  // namespace gr
