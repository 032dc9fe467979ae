/*
 * Describes the shop's price groups and their table to reflection.
 */
#include "data/tables/BulletShopConfig.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(BulletShopValue, void, id, price, name_cn, name_en);
DESCRIBE(BulletShopConfig, void, dataMaps);

}  // namespace gr
