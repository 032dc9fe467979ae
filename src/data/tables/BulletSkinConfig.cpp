/*
 * Describes the ball skin table to reflection and picks out the skins of one shop group.
 */
#include "data/tables/BulletSkinConfig.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(BulletSkinValue, void, id, res, resboom, type, icon, effect_price, achievement_id, Desc_CN, Desc_EN);
DESCRIBE(BulletSkinConfig, void, dataMaps);

// The pointers lead into dataMaps, so they hold while its rows stay put.
std::vector<const BulletSkinValue*> BulletSkinConfig::GetValueByType(int val) const {
    std::vector<const BulletSkinValue*> skins;
    for (const BulletSkinValue& skin : dataMaps)
        if (skin.type == val) skins.push_back(&skin);
    return skins;
}

}  // namespace gr
