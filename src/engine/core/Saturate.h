#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gr {

/// The nearest int, for sums of numbers that come from files.
inline int Saturated(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int SaturatingAdd(int a, int b) {
    return Saturated(int64_t{a} + b);
}

}  // namespace gr
