#pragma once

#include <string_view>

#include "engine/core/Json.h"

// Described members, as "Class.member", on the class's singleton or first active instance.
namespace gr {

/// A field's value, or the result of a method that takes no arguments, as properties are.
Json GetMember(std::string_view name);
void SetField(std::string_view name, const Json& value);
Json CallMethod(std::string_view name, const Json& arguments);

}  // namespace gr
