#pragma once

#include "data/tables/Table.h"

namespace gr {

/// One page of the level map.
struct ConstellationValue {
    int id = 0;
    std::string name_CN;
    std::string name_EN;
    std::string icon;
    std::string effect;
    std::string model;
    /// The ids of its big levels, separated by ",".
    std::string levelID;
    int unlockNum = 0;
    std::string specialLv;

    const std::vector<int>& LevelIDs() const { return Parsed(_levelIDs, levelID, "levelID"); }
    const std::vector<int>& SpecialIDs() const { return Parsed(_specialLv, specialLv, "specialLv"); }
    /// The map reads a page's names and levels; the rest is carried along, so a row may leave it out.
    bool NeedsCell(std::string_view column) const {
        return column == "id" || column == "levelID" || column.starts_with("name_");
    }

private:
    using Cache = std::optional<std::vector<int>>;

    const std::vector<int>& Parsed(Cache& cache, std::string_view text, std::string_view field) const;

    mutable Cache _levelIDs;
    mutable Cache _specialLv;
};

struct ConstellationConfig : Table<ConstellationConfig, ConstellationValue> {
    int GetIdxeById(int val) const { return GetIdxById(val); }
};

}  // namespace gr
