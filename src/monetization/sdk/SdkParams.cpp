/*
 * Asks the SDK for the offer of a given source and hands it to the reward popup. Most offers are
 * fetched and shown in one go. The red ball's is fetched by a check, held in RedPacketBall, and
 * shown by a later call.
 */
#include "monetization/sdk/SdkParams.h"

#include "engine/core/reflect/Describe.h"
#include "framework/Const.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/views/RedpacketADUI.h"
#include "shell/views/UIManager.h"

namespace gr {

using namespace Const::RedpacketConst;

DESCRIBE(SdkParams, void, RedPacketBall, GetBallRewardCoin, GetSettlementRewardCoin, ShowSettlementRedPacket,
         GetRandomRewardCoin, ShowRandomRedPacket, GetRedPacketRedBall, CheckRedPacketRedBallReward, IsRedPacketBall,
         ShowRedPacketBallReward, ShowDailyBonusPage, GetRedPacketBallReward, GetBoxRewardCoin,
         GetRedpacketDiamondRatio);

int SdkParams::GetBallRewardCoin() {
    return RedpacketSDKManager::Instance().getBallHitReward();
}

// Refuses while a ball's offer is held or the popup is opening. With no UI manager yet, only the
// held offer counts.
bool SdkParams::MayOffer() const {
    const UIManager* views = UIManager::Instance();
    return !IsRedPacketBall() && !(views && views->IsOpening(RedpacketADUI::NAME));
}

SdkParams::Offer SdkParams::GetSettlementRewardCoin() {
    return RedpacketSDKManager::Instance().getRedPacketRewardConfig(REWARD_ID_LEVEL);
}

void SdkParams::ShowSettlementRedPacket() {
    RedpacketADUI::OpenRedpacketADUI(GetSettlementRewardCoin());
}

SdkParams::Offer SdkParams::GetRandomRewardCoin() {
    return RedpacketSDKManager::Instance().getRedPacketRewardConfig(REWARD_ID_RANDOM);
}

bool SdkParams::ShowRandomRedPacket() {
    // Asked once and kept, so the popup and the returned answer speak of the same offer. The
    // popup's opener is called even when there is none.
    const Offer offer = GetRandomRewardCoin();
    RedpacketADUI::OpenRedpacketADUI(offer);
    return offer.has_value();
}

SdkParams::Offer SdkParams::GetRedPacketRedBall() {
    return RedpacketSDKManager::Instance().getRedPacketRewardConfig(REWARD_ID_REDBALL);
}

bool SdkParams::CheckRedPacketRedBallReward() {
    // Replaces whatever was held; an empty answer clears it.
    RedPacketBall = GetRedPacketRedBall();
    return IsRedPacketBall();
}

void SdkParams::ShowRedPacketBallReward() {
    // The member is emptied before the popup's opener runs, so an offer is handed over once.
    // Another call without a new check passes on an empty one.
    RedpacketADUI::OpenRedpacketADUI(std::exchange(RedPacketBall, std::nullopt));
}

void SdkParams::ShowDailyBonusPage() {
    RedpacketSDKManager::Instance().startLocalPage("com.qarmont.android.sdk.DailyBonusActivity");
}

// Only returns the offer; unlike the red ball's check, it leaves RedPacketBall alone.
SdkParams::Offer SdkParams::GetRedPacketBallReward() {
    return RedpacketSDKManager::Instance().getRedPacketRewardConfig(REWARD_ID_BALL);
}

}  // namespace gr
