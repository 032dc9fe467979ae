/*
 * Looks up tuning values by name and converts their text to the type the caller asks for.
 */
#include "data/tables/GameDataConfig.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"

namespace gr {
namespace {

template <class Number>
Number OrZero(std::optional<Number> number, std::string_view id) {
    // A missing row arrives here too, because its empty text parses to no number.
    if (!number) Log::Error("{}使用的数据类型错误", id);
    return number.value_or(0);
}

}  // namespace

DESCRIBE(GameDataValue, void, id, describe, value);
DESCRIBE(GameDataConfig, void, dataMaps);

std::string_view GameDataConfig::GetValueById_String(std::string_view id) const {
    const GameDataValue* row = Find(&GameDataValue::id, id);
    // The view leads into the row's own string, so it must not outlive the table.
    return row ? row->value : std::string_view();
}

int GameDataConfig::GetValueById_Int(std::string_view id) const {
    return OrZero(ParseInt(GetValueById_String(id)), id);
}

float GameDataConfig::GetValueById_Float(std::string_view id) const {
    return OrZero(ParseFloat(GetValueById_String(id)), id);
}

}  // namespace gr
