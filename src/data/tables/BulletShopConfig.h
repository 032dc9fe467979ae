#pragma once

#include "data/tables/Table.h"

namespace gr {

/// One group of the skin shop.
struct BulletShopValue {
    int id = 0;
    /// Gold for one skin of the group; below 0 they are not for sale.
    int price = 0;
    std::string name_cn;
    std::string name_en;
};

struct BulletShopConfig : Table<BulletShopConfig, BulletShopValue> {};

}  // namespace gr
