#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gr {

/// Keeps members in written order. Costly to compile: include Json.h only in a .cpp that takes JSON apart by hand.
using Json = nlohmann::ordered_json;

}  // namespace gr
