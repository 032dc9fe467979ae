#pragma once

#include "engine/core/reflect/ValueTypes.h"

/// Knows how each type is read from the text of a table cell.
namespace gr::ParseBinder {

/// Fills `value` and returns true, or leaves it and returns false.
using Parser = std::function<bool(std::string_view text, void* value)>;

/// Empty for a type that has none.
Parser ParseMethod(const ValueType& type);
/// Gives a type a parser, until the engine shuts down.
void Bind(const ValueType& type, Parser parser);

/// "x,y,z", or "0" for zero. Another number of parts gives zero with a log line; a part that is no number, nothing.
std::optional<Vec3> ParseVector3(std::string_view src);
inline bool ParseBool(std::string_view text) {
    return text != "0";
}

}  // namespace gr::ParseBinder
