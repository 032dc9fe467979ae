/*
 * Splits text into trimmed items and converts a cell by its value type, calling itself for each
 * item of a list.
 */
#include "framework/util/config/StringExtension.h"

#include "engine/core/TextForms.h"
#include "framework/util/config/ParseBinder.h"

namespace gr::StringExtension {

std::vector<std::string_view> ParseList(std::string_view text, char separator) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string_view> items;
    // From " 1, ,2 " come "1" and "2"; the blank item has no first character to start from.
    for (const std::string_view item : Split(text, separator))
        if (const size_t first = item.find_first_not_of(kBlanks); first != item.npos)
            items.push_back(item.substr(first, item.find_last_not_of(kBlanks) + 1 - first));
    return items;
}

bool ParseValue(std::string_view text, const ValueType& type, void* value) {
    // A parser wins over splitting, so a list type that was given one by Bind is read whole.
    if (const ParseBinder::Parser parse = ParseBinder::ParseMethod(type)) return parse(text, value);
    const auto* list = dynamic_cast<const detail::ListBase*>(&type);
    if (!list) return true;
    const std::vector<std::string_view> items = ParseList(text, ',');
    // Reset runs before the items are read, so an item that fails leaves the list already changed.
    bool converted = list->Reset(value, items.size());
    for (size_t i = 0; converted && i < items.size(); ++i)
        converted = ParseValue(items[i], list->Element(), list->At(value, i));
    return converted;
}

}  // namespace gr::StringExtension
