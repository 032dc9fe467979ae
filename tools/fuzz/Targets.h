#pragma once

#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace gr {

/// One kind of outside input, and the part of the game that has to stand it.
struct FuzzTarget {
    std::string_view name;
    /// A sound input to start from.
    std::string (*example)(RandomStream& random);
    /// May log what it likes, but must not crash, throw or hang.
    void (*feed)(std::string_view input);
};

/// Null if there is none of that name.
const FuzzTarget* FindFuzzTarget(std::string_view name);

}  // namespace gr
