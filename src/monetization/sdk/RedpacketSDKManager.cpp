/*
 * Holds the Java class handles of the SDK and makes the calls that need more than one plain line.
 * The handles must be found before any wrapper is used, as each passes one of them on. Offers and
 * the withdrawal settings come back as text and are read into records, with an empty optional when
 * there is none.
 */
#include "monetization/sdk/RedpacketSDKManager.h"

#include "engine/core/reflect/Describe.h"
#include "monetization/views/overlay/RedpacketMainUI.h"

namespace gr {

DESCRIBE(RedpacketSDKManager, Component, Initialize, getRedPacketRewardConfig, getRedPacketReward, getNewWithdrawConfig,
         bindUserInfo, startLocalPage, showAd, onGameWindowShow, reportLevel, getBeansAmount, isWithdrawRedotShow,
         onRedPacketOpen, onRedPacketClosed, isBonusShow, getBonusAmount, getBallHitReward, getAirdropRewardCD,
         getCDRewardCD, getAirFloatRewardCD, getRandomRewardCD, getRedBallRewardCD, withdraw, diamondExchange,
         getWithdrawRecord, isWXBind, wxBind, onEvent, onGameWindowClose);

void RedpacketSDKManager::IniAnroid() {
    // The activity's handle doubles as the mark that the lookup was done, so a repeated call
    // returns at once.
    if (currentActivity) return;
    currentActivity = Java::CurrentActivity();
    joZqSdk = Java::FindClass("com.qarmont.android.zqbusi.ZqSdk");
    joStorage = Java::FindClass("com.qarmont.android.zqbusi.Storage");
    joZqAdSdk = Java::FindClass("com.qarmont.android.zqbusi.ZqAdSdk");
    joZqBusiSdk = Java::FindClass("com.qarmont.android.zqbusi.ZqBusiSdk");
}

void RedpacketSDKManager::onEvent(const std::string& eventId, const std::optional<std::string>& jsonData) {
    // An absent argument is left out of the call altogether, not sent as an empty string, because
    // the argument list decides which Java method is meant.
    if (jsonData)
        Java::CallStatic(joZqSdk, "onEvent", eventId, *jsonData);
    else
        Java::CallStatic(joZqSdk, "onEvent", eventId);
}

void RedpacketSDKManager::onGameWindowClose(int source, std::optional<int> mode) {
    if (mode)
        Java::CallStatic(joZqAdSdk, "onGameWindowClose", source, *mode);
    else
        Java::CallStatic(joZqAdSdk, "onGameWindowClose", source);
}

std::optional<RedPacketReward> RedpacketSDKManager::getRedPacketRewardConfig(int sourceId) {
    return ReadSdkRecord<RedPacketReward>(
        Java::CallStatic<std::string>(joZqBusiSdk, "getRedPacketRewardConfig", sourceId));
}

void RedpacketSDKManager::getRedPacketReward(const std::string& configId, bool playvideo) {
    // Set before the request, so that it already holds when the SDK's answer arrives.
    RedpacketMainUI::FlyPrepare = true;
    Java::CallStatic(joZqBusiSdk, "getRedPacketReward", configId, playvideo);
}

std::optional<WithdrawConfigResponse> RedpacketSDKManager::getNewWithdrawConfig() {
    return ReadSdkRecord<WithdrawConfigResponse>(Java::CallStatic<std::string>(joZqBusiSdk, "getNewWithdrawConfig"));
}

}  // namespace gr
