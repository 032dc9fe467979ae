#pragma once

#include "data/tables/Table.h"

namespace gr {

/// One step of the tutorial.
struct GuideValue {
    int id = 0;
    /// The step that must be done first, or 0.
    int preid = 0;
    std::string note;
    /// The id of its text in the language table.
    std::string des;
};

struct GuideConfig : Table<GuideConfig, GuideValue> {};

}  // namespace gr
