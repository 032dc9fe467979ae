#pragma once

#include "cook/sound/Synthesiser.h"

namespace gr::cook {

/// The bytes of an Ogg Vorbis file, made by the system's encoder. Throws if it cannot be run.
///
/// The encoder is least faithful at the very ends of a file, so a loop's two ends would no longer meet and a sound
/// would start or stop with a small click. The file therefore holds `kVorbisPadding` frames more at either end, of
/// silence or, for a loop, of its other end, and says so in its "PADDING" comment, for the decoder to leave them out.
std::string EncodeVorbis(const Channels& channels, int rate, bool loop);

inline constexpr size_t kVorbisPadding = 2048;

}  // namespace gr::cook
