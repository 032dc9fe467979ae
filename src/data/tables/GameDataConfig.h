#pragma once

#include "data/tables/Table.h"

namespace gr {

/// One named tuning value; see ConstData.
struct GameDataValue {
    std::string id;
    /// A note for whoever edits the table; nothing reads it, so a row may leave it out.
    std::string describe;
    std::string value;

    bool NeedsCell(std::string_view column) const { return column != "describe"; }
};

struct GameDataConfig : Table<GameDataConfig, GameDataValue> {
    /// Empty when there is no such row.
    std::string_view GetValueById_String(std::string_view id) const;
    // These log a missing or malformed row and answer 0.
    int GetValueById_Int(std::string_view id) const;
    float GetValueById_Float(std::string_view id) const;
};

}  // namespace gr
