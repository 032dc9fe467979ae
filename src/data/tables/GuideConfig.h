#pragma once

#include "data/tables/Table.h"

namespace gr {

/// One step of the tutorial.
struct GuideValue {
    int id = 0;
    /// The step that must be done first, or 0.
    int preid = 0;
    /// A note for whoever edits the table; nothing reads it, so a row may leave it out.
    std::string note;
    /// The id of its text in the language table.
    std::string des;

    bool NeedsCell(std::string_view column) const { return column != "note"; }
};

struct GuideConfig : Table<GuideConfig, GuideValue> {};

}  // namespace gr
