/*
 * Finds described fields by name and hands their addresses to StringExtension::ParseValue, which
 * converts the text in place.
 */
#include "framework/util/config/ObjectExtension.h"

#include "framework/util/config/StringExtension.h"
#include "framework/util/reflection/TypeUtility.h"

namespace gr::ObjectExtension {
namespace {

bool SetField(void* record, const TypeInfo& type, std::string_view name, std::string_view value) {
    const FieldInfo* field = TypeUtility::FindSettable(type, name);
    // Having no settable field counts as success, which lets the classKey column of
    // ConfigManager's rows pass.
    return !field || StringExtension::ParseValue(value, *field->type, field->address(record));
}

}  // namespace

bool SetProperty(Object& obj, std::string_view propertyName, std::string_view value) {
    return SetField(&obj, Types::Get(typeid(obj)), propertyName, value);
}

void RequireKey(const TypeInfo& type, std::string_view key) {
    if (key.empty()) Log::Error("[{}]类配置id不能为null", type.name);
}

// Cells come in the order of their names, not of the table's columns, and those set before a
// failing one keep their new values.
bool SetValue(void* record, const TypeInfo& type, const TextRow& map) {
    for (const auto& [key, value] : map) {
        if (SetField(record, type, key, value)) continue;
        Log::Error("读取配置失败 class = {},id = {},key = {},value = {}", type.name,
                   map.contains("id") ? map.at("id") : "", key, value);
        return false;
    }
    return true;
}

}  // namespace gr::ObjectExtension
