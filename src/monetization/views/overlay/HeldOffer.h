#pragma once

#include <optional>
#include <string>

#include "monetization/sdk/SdkRecords.h"

namespace gr {

/// The one offer that an entry of the overlay shows during one showing. The entry asks the SDK for it on the first tap
/// and keeps it until it is paid, refused or the showing ends; every further tap reopens that same offer, so that one
/// showing can be paid once, however often its popup is closed and opened again. An answer for an offer the entry no
/// longer keeps, late or from an earlier showing, is none of its business.
///
/// The entry keeps the offer in a field of its own, where its readers find it.
class HeldOffer {
public:
    explicit HeldOffer(std::optional<RedPacketReward>& offer) : offer_(offer) {}

    HeldOffer(const HeldOffer&) = delete;
    HeldOffer& operator=(const HeldOffer&) = delete;

    /// The offer kept, or else the one that `ask` gets, which is kept from then on. `ask` is not called while one is
    /// kept.
    template <class Ask>
    const std::optional<RedPacketReward>& Take(Ask&& ask) {
        if (!offer_) offer_ = ask();
        return offer_;
    }

    /// Keeps an offer that came without a tap.
    void Keep(const RedPacketReward& offer) { offer_ = offer; }

    /// The SDK answered for `configId`, paying or refusing. True if that was the offer kept, which is let go then.
    bool Answered(const std::string& configId) {
        if (!offer_ || offer_->configId != configId) return false;
        offer_.reset();
        return true;
    }

    /// The showing is over, and its offer with it.
    void Drop() { offer_.reset(); }

    bool held() const { return offer_.has_value(); }
    const std::optional<RedPacketReward>& offer() const { return offer_; }

private:
    std::optional<RedPacketReward>& offer_;
};

}  // namespace gr
