#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace gr {

/// A stream of random numbers that is the same for a seed on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    /// In [min, max); `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// In [0, 1).
    float Unit();
    Vec3 Direction();

private:
    uint64_t state_;
};

/// The engine's two streams. Whatever only changes the picture draws from Looks, so it cannot change the game.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : rules_(seed), looks_(~seed) {}

    static RandomStream& Rules() { return Get().rules_; }
    static RandomStream& Looks() { return Get().looks_; }

private:
    RandomStream rules_;
    RandomStream looks_;
};

}  // namespace gr
