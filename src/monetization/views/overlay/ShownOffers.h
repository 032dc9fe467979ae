#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "monetization/sdk/SdkRecords.h"

namespace gr {

/// The offers that an entry of the overlay has shown and that are not known to be paid. The SDK may pay one after its
/// popup was closed, or after the entry has asked for a newer one: the entry hears of it all the same.
class ShownOffers {
public:
    void Add(const std::optional<RedPacketReward>& offer) {
        if (!offer) return;
        if (ids_.size() == kKept) ids_.pop_front();
        ids_.push_back(offer->configId);
    }

    /// True if it was one of them. The entry starts again then, and forgets them all. A refused offer counts as paid:
    /// it is spent all the same.
    bool Paid(const std::string& configId) {
        if (std::ranges::find(ids_, configId) == ids_.end()) return false;
        ids_.clear();
        return true;
    }

private:
    /// More than a player can open before an answer comes.
    static constexpr size_t kKept = 8;

    std::deque<std::string> ids_;
};

}  // namespace gr
