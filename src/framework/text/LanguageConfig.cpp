/*
 * Scans the rows in order and compares ids as strings, so the first of two equal ids wins.
 */
#include "framework/text/LanguageConfig.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(KeyValue, void, id, value);
DESCRIBE(LanguageConfig, void, class_name, dataMaps);

const std::string& LanguageConfig::GetTextById(std::string_view id) const {
    if (const auto row = std::ranges::find(dataMaps, id, &KeyValue::id); row != dataMaps.end()) return row->value;
    Log::Warning("没有找到id ={} 的语言配置 ", id);
    // Static, since the caller receives a reference that outlives this call.
    static const std::string missing = "null";
    return missing;
}

}  // namespace gr
