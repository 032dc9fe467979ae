/*
 * Looks up a ring's score row and, if there is none, returns a zero row with the requested id, so
 * callers need no null check.
 */
#include "data/levels/ScoreConfig.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(ScoreValue, void, id, score, skillbar);
DESCRIBE(ScoreConfig, void, dataMaps);

ScoreValue ScoreConfig::OfRing(int ring) const {
    if (const ScoreValue* row = GetValueById(ring)) return *row;
    Log::Error("ScoreConfig, row {}: missing, so its score and skillbar are 0", ring);
    return {ring};
}

}  // namespace gr
