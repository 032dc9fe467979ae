/*
 * Converts panel arguments to text and to and from JSON, keeping the order by which panels read
 * them.
 */
#include "shell/panels/PanelArgs.h"

#include "engine/core/Json.h"
#include "engine/core/TextForms.h"

namespace gr {

std::string PanelArgs::Text(size_t index) const {
    // The int is tried first because Get<float> also accepts one, and 3 would then be written as a
    // float.
    if (const auto number = Get<int>(index)) return std::to_string(*number);
    if (const auto number = Get<float>(index)) return FloatText(*number);
    if (const auto flag = Get<bool>(index)) return *flag ? "True" : "False";
    return Get<std::string>(index).value_or("");
}

void PanelArgs::ReadJson(const Json& json, ReadContext& context) {
    values_.clear();
    // A lone record is wrapped in a list, or the loop would run over its fields.
    for (const Json& item : json.is_object() ? Json::array({json}) : json) {
        // The value passed in only selects the type to read.
        const auto box = [&](auto value) {
            gr::ReadJson(value, item, context);
            values_.emplace_back(value);
        };
        if (item.is_object())
            values_.emplace_back(WrittenRecord{DumpJson(item)});
        else if (item.is_boolean())
            box(false);
        else if (item.is_number_integer())
            box(0);
        else if (item.is_number())
            box(0.0f);
        else
            box(std::string());
    }
}

void PanelArgs::WriteJson(Json& json) const {
    json = Json::array();
    for (size_t i = 0; i < size(); ++i) json.push_back(Text(i));
}

}  // namespace gr
