#include "framework/util/config/ObjectExtension.h"

#include "framework/util/config/StringExtension.h"
#include "framework/util/reflection/TypeUtility.h"

namespace gr::ObjectExtension {

bool SetProperty(Object& obj, std::string_view propertyName, std::string_view value) {
    const FieldInfo* field = TypeUtility::FindSettable(Types::Get(typeid(obj)), propertyName);
    return !field || StringExtension::ParseValue(value, *field->type, field->address(&obj));
}

bool SetValue(Object& obj, const TextRow& map) {
    for (const auto& [key, value] : map) {
        if (SetProperty(obj, key, value)) continue;
        Log::Error("读取配置失败 class = {},id = {},key = {},value = {}", Types::Get(typeid(obj)).name,
                   map.contains("id") ? map.at("id") : "", key, value);
        return false;
    }
    return true;
}

}  // namespace gr::ObjectExtension
