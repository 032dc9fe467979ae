#pragma once

#include "framework/singleton/SingleInstance.h"
#include "monetization/sdk/SdkRecords.h"

namespace gr {

/// What level play asks of the SDK. Whether there is an offer, and of how much, is the SDK's decision alone.
class SdkParams : public SingleInstance<SdkParams> {
public:
    using Offer = std::optional<RedPacketReward>;

    /// The offer of a red ball that has been loaded and has not hit anything yet.
    Offer RedPacketBall;

    /// Beans for the tip over a hit arc; 0 or less for no tip.
    int GetBallRewardCoin();

    /// Play makes no offer of its own while the red ball is due or another offer shows.
    bool MayOffer() const;

    Offer GetSettlementRewardCoin();
    void ShowSettlementRedPacket();

    Offer GetRandomRewardCoin();
    /// False if there was no offer.
    bool ShowRandomRedPacket();

    Offer GetRedPacketRedBall();
    /// Asks for a red ball, in place of one that is pending. True if there is one now.
    bool CheckRedPacketRedBallReward();
    bool IsRedPacketBall() const { return RedPacketBall.has_value(); }
    void ShowRedPacketBallReward();

    void ShowDailyBonusPage();

    Offer GetRedPacketBallReward();
    Offer GetBoxRewardCoin() { return std::nullopt; }
    int GetRedpacketDiamondRatio() { return 1000; }
};

}  // namespace gr
