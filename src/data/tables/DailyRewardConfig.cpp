/*
 * Describes the sign-in table to reflection and parses a day's rewards once, keeping the result in
 * the row.
 */
#include "data/tables/DailyRewardConfig.h"

#include "data/tables/PackedPairs.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(DailyRewardValue, void, ID, Items, Icon, DailyName, Des);
DESCRIBE(DailyRewardConfig, void, dataMaps);

const std::vector<ItemValue>& DailyRewardValue::allItem() const {
    if (_items) return *_items;
    _items = ParsePackedPairs<ItemValue>(Items);
    // Fewer pairs than items means some were dropped: "0:100,x" gives one of two.
    if (_items->size() != Split(Items, ',').size())
        Log::Error("DailyRewardConfig, row {}, Items: what is not type:value in \"{}\" is skipped", ID, Items);
    return *_items;
}

}  // namespace gr
