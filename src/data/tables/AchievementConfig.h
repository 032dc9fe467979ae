#pragma once

#include "data/tables/Table.h"

namespace gr {

struct AchievementValue {
    /// An unsigned number.
    std::string id;
    std::string name_ch;
    std::string desc_ch;
    std::string name_en;
    std::string desc_en;
    std::string icon;
    /// The number of the AchievementType that counts towards it.
    int type = 0;
    /// The count to reach.
    int param = 0;
    /// Gold.
    int reward = 0;
};

struct AchievementConfig : Table<AchievementConfig, AchievementValue> {
    const AchievementValue* GetValueByType_Param(int type, int param) const {
        return Find([](const AchievementValue& row) { return std::pair(row.type, row.param); }, std::pair(type, param));
    }
};

}  // namespace gr
