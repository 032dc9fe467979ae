#pragma once

#include "data/levels/CircleData.h"
#include "data/tables/Table.h"

namespace gr {

struct SmallLevelConfig : Table<SmallLevelConfig, CircleData> {
    /// Ring `idx`, counted from 1; an all-zero ring if there is no such.
    static OneCircleData GetCircleByIdx(const CircleData& data, int idx);
};

}  // namespace gr
