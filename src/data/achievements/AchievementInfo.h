#pragma once

#include <cstdint>

#include "data/tables/AchievementConfig.h"
#include "engine/core/Saturate.h"

namespace gr {

/// The kinds of deed that are counted.
BOOST_DEFINE_ENUM_CLASS(AchievementType, None, LevelPass, BulletNum, GoldGetNum, GoldSpendNum, BatterySkinNum,
                        BulletSkinNum, SkillUseNum, PropUseNum, CubeKillNum, GoldCenterLevel, ColorArcNum,
                        IncentivizedADNum, AllFinished, AllStarNum, PassConstellation, Signin)

/// Completed: reached, with its reward still to claim.
enum class AchievementState { Completed = 1, Uncompleted = 2, GotReward = 3 };
BOOST_DESCRIBE_ENUM(AchievementState, Completed, Uncompleted, GotReward)

/// The number that goes with a deed. In JSON it may also be written as a text, or stand alone in a list.
struct DeedValue {
    DeedValue(int value = 0) : number(value) {}

    void ReadJson(const Json& json, ReadContext& context);
    void WriteJson(Json& json) const;

    int number;
};

/// The counter of one kind of deed.
struct AchStatistic {
    int AchieveType = 0;
    int Progress = 0;

    AchievementType EAchieveType() const { return static_cast<AchievementType>(AchieveType); }
    bool IsEqual(int type) const { return type == AchieveType; }
    bool ConditionSatisfy(int type) const { return IsEqual(type); }
    void SetProgress(int factor) { Progress = factor; }
    int AddProgress(int factor) { return Progress = SaturatingAdd(Progress, factor); }
};

/// How far the player is with one achievement.
struct AchievementInfo {
    const AchievementValue* Data = nullptr;
    /// The id as a number, or 0.
    int64_t uid = 0;
    AchievementState IsCompleted = AchievementState::Uncompleted;

    const std::string& ID() const { return Data->id; }
};

}  // namespace gr
