#pragma once

#include "data/tables/Table.h"

namespace gr {

BOOST_DEFINE_ENUM_CLASS(BatteryBuff, None, SkillSpeed, ButtetSpeed, ButtetNum)
BOOST_DEFINE_ENUM_CLASS(UnlockType, None, Free, Gold, Level, Ads)

struct BatteryBuffValue {
    BatteryBuff buff;
    int buffval;
};

struct UnlockWay {
    UnlockType unlocktype;
    int spend;
};

/// One turret skin. No rule reads these yet.
struct BatterySkinValue {
    int id = 0;
    std::string describe;
    std::string res;
    /// "buff:value" for each, separated by ",".
    std::string type;
    /// "unlocktype:spend" for each, separated by ",".
    std::string unlock;

    std::vector<BatteryBuffValue> GetSkinBuff() const;
    std::vector<UnlockWay> GetUnlockWay() const;
    std::optional<UnlockWay> GetUnlockWayByType(UnlockType unlocktype) const;
};

struct BatteryConfig : Table<BatteryConfig, BatterySkinValue> {};

}  // namespace gr
