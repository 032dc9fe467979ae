#pragma once

#include "engine/core/Json.h"

namespace gr {

/// The answer to `state`.
Json GameState();

}  // namespace gr
