#pragma once

#include "data/tables/Table.h"

namespace gr {

struct ItemValue {
    static constexpr int kGold = 0;
    static constexpr int kSkin = 1;

    int type = kGold;
    /// The amount of gold, or the skin's id.
    int value = 0;

    bool operator==(const ItemValue&) const = default;
};

/// One day of the sign-in.
struct DailyRewardValue {
    int ID = 0;
    /// "type:value" for each reward, separated by ",".
    std::string Items;
    std::string Icon;
    std::string DailyName;
    /// Nothing reads it, so a row may leave it out.
    std::string Des;

    /// A malformed item is logged and left out.
    const std::vector<ItemValue>& allItem() const;
    bool NeedsCell(std::string_view column) const { return column != "Des"; }

private:
    mutable std::optional<std::vector<ItemValue>> _items;
};

struct DailyRewardConfig : Table<DailyRewardConfig, DailyRewardValue, &DailyRewardValue::ID> {};

}  // namespace gr
