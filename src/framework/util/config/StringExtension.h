#pragma once

#include "engine/core/reflect/ValueTypes.h"

namespace gr::StringExtension {

/// The items between separators, trimmed, without those that are then empty. They point into `text`.
std::vector<std::string_view> ParseList(std::string_view text, char separator);

/// Reads a cell with ParseBinder's parser, a list item by item at its commas. False if the text does not convert; the
/// value of a type that has no parser is left alone, which is no failure.
bool ParseValue(std::string_view text, const ValueType& type, void* value);

template <class T>
std::optional<T> ParseValue(std::string_view text) {
    T value{};
    return ParseValue(text, ValueTypeOf<T>(), &value) ? std::optional(std::move(value)) : std::nullopt;
}

}  // namespace gr::StringExtension
