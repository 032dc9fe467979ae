#pragma once

#include <cstdint>

#include "data/tables/AchievementConfig.h"

namespace gr {

/// The kinds of deed that are counted.
BOOST_DEFINE_ENUM_CLASS(AchievementType, None, LevelPass, BulletNum, GoldGetNum, GoldSpendNum, BatterySkinNum,
                        BulletSkinNum, SkillUseNum, PropUseNum, CubeKillNum, GoldCenterLevel, ColorArcNum,
                        IncentivizedADNum, AllFinished, AllStarNum, PassConstellation, Signin)

/// Completed: reached, with its reward still to claim.
enum class AchievementState { Completed = 1, Uncompleted = 2, GotReward = 3 };
BOOST_DESCRIBE_ENUM(AchievementState, Completed, Uncompleted, GotReward)

/// The counter of one kind of deed.
struct AchStatistic {
    int AchieveType = 0;
    int Progress = 0;
    /// Only counters that have moved since the start can complete anything.
    bool changed = false;

    AchievementType EAchieveType() const { return static_cast<AchievementType>(AchieveType); }
};

/// How far the player is with one achievement.
struct AchievementInfo {
    const AchievementValue* Data = nullptr;
    /// The id as a number, or 0.
    uint32_t uid = 0;
    AchievementState IsCompleted = AchievementState::Uncompleted;

    const std::string& ID() const { return Data->id; }
};

}  // namespace gr
