/*
 * Converts between Java values and JSON in both directions. On the way back the alternative held
 * by zero, not the JSON, decides the type of the result.
 */
#include "standins/JavaJson.h"

#include "engine/core/Json.h"

namespace gr {

Json JavaToJson(std::span<const JavaValue> values) {
    const auto convert = []<class T>(const T& value) -> Json {
        // The checks are made at compile time for each alternative. A handle keeps only its class
        // name, so the object's identity is lost in the JSON.
        if constexpr (std::same_as<T, std::monostate>)
            return nullptr;
        else if constexpr (std::same_as<T, JavaHandle>)
            return value.className;
        else
            return value;
    };
    Json list = Json::array();
    // The order is kept, so each argument stays at its position.
    for (const JavaValue& value : values) list.push_back(std::visit(convert, value));
    return list;
}

JavaValue JavaFromJson(const Json& json, const JavaValue& zero) {
    const auto convert = [&]<class T>(const T& fallback) -> JavaValue {
        // The bool branch must stay ahead of the integral one, because bool is an integral type
        // too. The number 3 gives the text "3" where a string is wanted, 3 for an integer, and the
        // fallback for a bool.
        if constexpr (std::same_as<T, JavaHandle>)
            return JavaHandle{1, fallback.className};
        else if constexpr (std::same_as<T, std::string>)
            return json.is_null() ? fallback : json.is_string() ? json.get<T>() : DumpJson(json);
        else if constexpr (std::same_as<T, bool>)
            return json.is_boolean() ? json.get<T>() : fallback;
        else if constexpr (std::integral<T>)
            return json.is_number_integer() ? json.get<T>() : fallback;
        else
            return fallback;
    };
    return std::visit(convert, zero);
}

}  // namespace gr
