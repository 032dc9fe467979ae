/*
 * Parses a ring's arc string into arcs, writes it back, and totals what can be broken. The
 * constructor reports a bad token and still makes an arc of it, so the number of arcs matches the
 * text. Both totals go through Tally, which calls the matching CircleData total for a nested
 * level; that level in turn tallies its own rings.
 */
#include "data/levels/OneCircleData.h"

#include "data/tables/ConfigControl.h"
#include "engine/core/Saturate.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"

namespace gr {
namespace {

// Stands for a nested level in the text only. Once parsed, such an arc has hitNum 0 and is known
// by its arcType.
constexpr int kLevelToken = 3;

// Adds `perArc` for each breakable arc and the result of `perLevel` for each nested level that has
// a row. For "1,1:1,0,-1,3:12" with 10 an arc, that is 20 plus level 12's own total. An arc with
// hitNum 0 counts if its type is Color, since it becomes breakable as it cycles.
int Tally(const OneCircleData& ring, int perArc, int (CircleData::*perLevel)() const) {
    int sum = 0;
    for (const ArcItemData& arc : ring.HitState) {
        if (arc.arcType == ArcTypeEnum::Level) {
            if (const CircleData* nested = ConfigControl::instance().SmallLevelConf().GetValueById(arc.levelId))
                sum = SaturatingAdd(sum, (nested->*perLevel)());
        } else if (arc.hitNum > 0 || (arc.hitNum == 0 && arc.arcType == ArcTypeEnum::Color)) {
            sum = SaturatingAdd(sum, perArc);
        }
    }
    return sum;
}

}  // namespace

DESCRIBE(ArcItemData, void, hitNum, arcType, levelId);
DESCRIBE(OneCircleData, void, Speed, SpeedAdd, ShapeType, HitState, RotationY);

OneCircleData::OneCircleData(float speed, float speedadd, std::string_view hit, int shape, int rotation_Y, int levelid,
                             int idx)
    : Speed(speed), SpeedAdd(speedadd), ShapeType(static_cast<ShapeTypeEnum>(shape)), RotationY(rotation_Y) {
    if (EnumName(ShapeType).empty()) {
        Log::Error("SmallLevelConfig, row {}, c_{}_shape: {} is no shape", levelid, idx + 1, shape);
        ShapeType = ShapeTypeEnum::Circle;
    }

    for (const std::string_view token : Split(hit, ',')) {
        const auto parts = Split(token, ':');
        const auto first = ParseInt(parts[0]);
        if (!first) Log::Error("level{} - {} - hitNum无法转换int  ==", levelid, idx);

        // An unreadable number becomes an unbreakable arc; leaving it out would widen the ring's
        // other arcs.
        ArcItemData& arc = HitState.emplace_back(ArcItemData{first.value_or(0)});
        // A token without a second part keeps its number and the plain type, so a lone "3" carries
        // no nested level.
        if (parts.size() < 2) continue;
        const int second = ParseInt(parts[1]).value_or(0);
        // Tested before the type range, because here the second part is a level id: "3:12" carries
        // level 12, while "1:2" is a normal arc of type Color. A type of 3, as in "1:3", is
        // refused, and the arc stays plain.
        if (arc.hitNum == kLevelToken)
            arc = {ArcItemData::kUnbreakable, ArcTypeEnum::Level, second};
        else if (second >= 0 && second < static_cast<int>(ArcTypeEnum::Level))
            arc.arcType = static_cast<ArcTypeEnum>(second);
        else
            Log::Error("SmallLevelConfig, row {}, c_{}_hit: \"{}\" has no valid arc type", levelid, idx + 1, token);
    }
}

std::string OneCircleData::GetHitData() const {
    std::string text;
    for (const ArcItemData& arc : HitState) {
        if (!text.empty()) text += ',';
        // The marker has to be put back, as the arc's own hitNum is 0. The text "1,3:12" comes
        // back as "1:0,3:12".
        text += arc.arcType == ArcTypeEnum::Level ? fmt::format("{}:{}", kLevelToken, arc.levelId)
                                                  : fmt::format("{}:{}", arc.hitNum, static_cast<int>(arc.arcType));
    }
    return text;
}

bool OneCircleData::IsNull() const {
    return HitState.empty() || (HitState.size() == 1 && HitState[0].hitNum == ArcItemData::kGap);
}

int OneCircleData::GetCanHitNum() const {
    return Tally(*this, 1, &CircleData::GetCanHitNum);
}

// The base score does not reach into nested levels, which price their rings by their own numbers.
// Two breakable arcs at 10 and a nested level worth 80 make 100.
int OneCircleData::GetCanHitNum_Score(int basescore) const {
    return Tally(*this, basescore, &CircleData::GetAllScore);
}

}  // namespace gr
