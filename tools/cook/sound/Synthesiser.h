#pragma once

#include "cook/sound/Recipe.h"

namespace gr::cook {

/// One or two channels of samples from -1 to 1.
using Channels = std::vector<std::vector<float>>;

/// No sample is louder than this.
inline constexpr float kPeakLimit = 0.7f;

/// The same recipe always gives the same sound. Throws for bad notes and for a recipe that is silent.
Channels Synthesise(const Recipe& recipe);

/// The bytes of a 16-bit WAV file.
std::string EncodeWave(const Channels& channels, int rate);

}  // namespace gr::cook
