/*
 * Describes achievement rows and their table to reflection by these field names.
 */
#include "data/tables/AchievementConfig.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(AchievementValue, void, id, name_ch, desc_ch, name_en, desc_en, icon, type, param, reward);
DESCRIBE(AchievementConfig, void, dataMaps);

}  // namespace gr
