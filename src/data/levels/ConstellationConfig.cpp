/*
 * Turns a row's separated id lists into numbers on first request and keeps them, an empty result
 * included, so a later change to the text has no effect.
 */
#include "data/levels/ConstellationConfig.h"

#include "engine/core/reflect/Describe.h"
#include "framework/helpers/CommonFunction.h"

namespace gr {

DESCRIBE(ConstellationValue, void, id, name_CN, name_EN, icon, effect, model, levelID, unlockNum, specialLv);
DESCRIBE(ConstellationConfig, void, dataMaps);

const std::vector<int>& ConstellationValue::Parsed(Cache& cache, std::string_view text, std::string_view field) const {
    if (!cache) cache = CommonFunction::ToIntList(text, ',', fmt::format("ConstellationConfig, row {}, {}", id, field));
    return *cache;
}

}  // namespace gr
