#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace gr {

/// Parses JSON that may hold comments. Bad or too deeply nested text is logged under `source`, with its position.
std::optional<Json> ParseJson(std::string_view text, std::string_view source);

/// One line of JSON; broken UTF-8 is replaced.
std::string DumpJson(const Json& json);

}  // namespace gr
