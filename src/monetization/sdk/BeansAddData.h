#pragma once

namespace gr {

/// The payload of "beans_add_sync". It has a header of its own because the player's state takes it.
struct BeansAddData {
    int addAmount = 0;
    /// The new balance.
    int userAmount = 0;
};

}  // namespace gr
