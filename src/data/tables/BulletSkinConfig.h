#pragma once

#include "data/tables/Table.h"

namespace gr {

/// One ball skin.
struct BulletSkinValue {
    int id = 0;
    /// The names of its ball templates and of its explosion.
    std::string res;
    std::string resboom;
    /// The id of its shop group.
    int type = 0;
    std::string icon;
    /// Gold. An effect without a price is owned from the start.
    int effect_price = 0;
    /// The achievement that unlocks it, or "-1".
    std::string achievement_id;
    std::string Desc_CN;
    std::string Desc_EN;
};

struct BulletSkinConfig : Table<BulletSkinConfig, BulletSkinValue> {
    /// The skins of one shop group.
    std::vector<const BulletSkinValue*> GetValueByType(int val) const;
};

}  // namespace gr
