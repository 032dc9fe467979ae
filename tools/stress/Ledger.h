#pragma once

#include "engine/core/Lifetime.h"

namespace gr {

/// Checks that the running game's gold is exactly what was found and claimed, less the price of all that is owned. That
/// holds for a player who watches no videos and pays for no props.
class Ledger {
public:
    /// From now on it tallies, in the save, the gold found in levels, of which the game keeps no account.
    Ledger();

    /// Adds gold as if it had been found.
    static void Grant(int gold);
    /// Throws unless the books balance and every level before the current one has its record.
    static void Audit();

private:
    Object listener_;
};

}  // namespace gr
