#pragma once

namespace gr {

/// Wins that many levels in one run, from a new save, and prints the live objects and the heap as it goes. Throws
/// unless both level off.
void Soak(uint64_t seed, int levels);

}  // namespace gr
