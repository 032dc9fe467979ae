#pragma once

#include "data/tables/Table.h"

namespace gr {

/// What one break on a ring is worth.
struct ScoreValue {
    /// The ring's number; 0 is the centre.
    int id = 0;
    int score = 0;
    /// The part of the skill bar that it fills.
    float skillbar = 0;
};

struct ScoreConfig : Table<ScoreConfig, ScoreValue> {
    /// A missing row is logged and is worth nothing.
    ScoreValue OfRing(int ring) const;
};

}  // namespace gr
