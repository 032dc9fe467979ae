/*
 * Returns a copy of a ring, with index 1 as the first, or a blank one whose SpeedAdd is 0 instead
 * of the default 1.
 */
#include "data/levels/SmallLevelConfig.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(SmallLevelConfig, void, dataMaps);

OneCircleData SmallLevelConfig::GetCircleByIdx(const CircleData& data, int idx) {
    if (idx >= 1 && idx <= std::ssize(data.AllCircle())) return data.AllCircle()[idx - 1];
    OneCircleData none;
    none.SpeedAdd = 0;
    return none;
}

}  // namespace gr
