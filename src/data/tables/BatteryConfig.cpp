/*
 * Describes the turret skin table to reflection and unpacks a skin's buffs and unlock ways from
 * their text columns, anew at each call.
 */
#include "data/tables/BatteryConfig.h"

#include "data/tables/PackedPairs.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(BatterySkinValue, void, id, describe, res, type, unlock);
DESCRIBE(BatteryConfig, void, dataMaps);

std::vector<BatteryBuffValue> BatterySkinValue::GetSkinBuff() const {
    return ParsePackedPairs<BatteryBuffValue, BatteryBuff>(type);
}

std::vector<UnlockWay> BatterySkinValue::GetUnlockWay() const {
    return ParsePackedPairs<UnlockWay, UnlockType>(unlock);
}

// The first way of that type wins. It is returned as a copy, since the parsed list ends with the
// call.
std::optional<UnlockWay> BatterySkinValue::GetUnlockWayByType(UnlockType unlocktype) const {
    for (const UnlockWay& way : GetUnlockWay())
        if (way.unlocktype == unlocktype) return way;
    return std::nullopt;
}

}  // namespace gr
