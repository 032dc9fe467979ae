/*
 * Reads the terms from a JSON asset and finds a source in them by ID.
 */
#include "standins/sdk/DemoTerms.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/Resources.h"

namespace gr {

DESCRIBE(DemoSource, void, sourceId, type, beans, multiplier, afterLevels, every, cooldown, rest);
DESCRIBE(DemoTerms, void, sources, hitBeans, dailyBonus, gears, tiers);

DemoTerms DemoTerms::Load() {
    DemoTerms terms;
    Resources::ReadRecord(terms, "Config/DemoSdk", ".json");
    return terms;
}

// The pointer leads into `sources` and holds only until that changes. An unknown ID gives null.
const DemoSource* DemoTerms::FindSource(int sourceId) const {
    const auto found = std::ranges::find(sources, sourceId, &DemoSource::sourceId);
    return found == sources.end() ? nullptr : &*found;
}

}  // namespace gr
