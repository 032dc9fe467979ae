#pragma once

namespace gr {

/// Wins that many levels in one run, from a new save, and then the last of them once more. Prints the live objects and
/// the heap as it goes, and throws unless both level off.
void Soak(uint64_t seed, int levels);

}  // namespace gr
