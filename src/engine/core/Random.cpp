/*
 * Each draw advances the state by one fixed step and mixes a copy of it; the other methods shape
 * those bits.
 */
#include "engine/core/Random.h"

namespace gr {

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracts in 64 bits, as the span between two ints can exceed int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Unit();
}

float RandomStream::Unit() {
    // Keeps 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

Vec3 RandomStream::Direction() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

}  // namespace gr
