#pragma once

#include "engine/platform/Java.h"
#include "framework/singleton/SingletonMono.h"
#include "monetization/sdk/SdkRecords.h"

namespace gr {

/// The numbers by which the SDK knows the game's banners and windows. Only the reward popup and the withdrawal view
/// tell the SDK about themselves at present.
namespace BannerID {
inline constexpr int RedPacketReward = 101;
inline constexpr int LuckyGift = 102;
inline constexpr int SurpriseSkin = 103;
inline constexpr int GameWin = 104;
inline constexpr int ChallengeLevel = 105;
}  // namespace BannerID
namespace GameWindowID {
inline constexpr int Shop = 201;
inline constexpr int Withdrawal = 202;
inline constexpr int GameWin = 203;
inline constexpr int LuckyGift = 204;
}  // namespace GameWindowID

/// Seconds of real time that a button waits for the SDK's answer to the request it sent before it may send another.
/// Answers take a moment over the network; one that never comes must not keep the button locked.
inline constexpr double kSdkAnswerSeconds = 5;

/// The only way out to the business and advertising SDK: one wrapper for each of its static Java methods, by the same
/// name. Every call returns at once; what takes time comes back as a message to ZqSdkCallback. A call that fails is
/// logged and answers zero.
class RedpacketSDKManager : public SingletonMono<RedpacketSDKManager> {
public:
    static RedpacketSDKManager& Instance() { return instance(); }

    /// Finds the SDK's classes.
    void Initialize() { IniAnroid(); }

    /// Nothing if that source has no offer now.
    std::optional<RedPacketReward> getRedPacketRewardConfig(int sourceId);
    /// Claims an offer. The SDK answers "beans_add_sync", then "redpacket_got".
    void getRedPacketReward(const std::string& configId, bool playvideo);
    std::optional<WithdrawConfigResponse> getNewWithdrawConfig();

    std::string bindUserInfo(const std::string& userId) {
        return Java::CallStatic<std::string>(joZqSdk, "bindUserInfo", userId);
    }
    /// Java has a method with the optional argument and one without; so for onGameWindowClose.
    void onEvent(const std::string& eventId, const std::optional<std::string>& jsonData = {});
    void startLocalPage(const std::string& pageName) { Java::CallStatic(joZqSdk, "startLocalPage", pageName); }

    void showAd(const std::string& adConfig) { Java::CallStatic(joZqAdSdk, "showAd", adConfig); }
    void onGameWindowShow(int source, int mode) { Java::CallStatic(joZqAdSdk, "onGameWindowShow", source, mode); }
    void onGameWindowClose(int source, std::optional<int> mode = {});

    void reportLevel(int level) { Java::CallStatic(joZqBusiSdk, "reportLevel", level); }
    int getBeansAmount() { return Java::CallStatic<int>(joZqBusiSdk, "getBeansAmount"); }
    bool isWithdrawRedotShow() { return Java::CallStatic<bool>(joZqBusiSdk, "isWithdrawRedotShow"); }
    void onRedPacketOpen(const std::string& configId) { Java::CallStatic(joZqBusiSdk, "onRedPacketOpen", configId); }
    void onRedPacketClosed(const std::string& configId) {
        Java::CallStatic(joZqBusiSdk, "onRedPacketClosed", configId);
    }
    bool isBonusShow() { return Java::CallStatic<bool>(joZqBusiSdk, "isBonusShow"); }
    std::string getBonusAmount() { return Java::CallStatic<std::string>(joZqBusiSdk, "getBonusAmount"); }
    int getBallHitReward() { return Java::CallStatic<int>(joZqBusiSdk, "getBallHitReward"); }

    // Seconds.
    int64_t getAirdropRewardCD() { return Java::CallStatic<int64_t>(joZqBusiSdk, "getAirdropRewardCD"); }
    int64_t getCDRewardCD() { return Java::CallStatic<int64_t>(joZqBusiSdk, "getCDRewardCD"); }
    int64_t getAirFloatRewardCD() { return Java::CallStatic<int64_t>(joZqBusiSdk, "getAirFloatRewardCD"); }
    int64_t getRandomRewardCD() { return Java::CallStatic<int64_t>(joZqBusiSdk, "getRandomRewardCD"); }
    int64_t getRedBallRewardCD() { return Java::CallStatic<int64_t>(joZqBusiSdk, "getRedBallRewardCD"); }

    void withdraw(int id) { Java::CallStatic(joZqBusiSdk, "withdraw", id); }
    void diamondExchange(int id) { Java::CallStatic(joZqBusiSdk, "diamondExchange", id); }
    void getWithdrawRecord(int maxId) { Java::CallStatic(joZqBusiSdk, "getWithdrawRecord", maxId); }
    bool isWXBind() { return Java::CallStatic<bool>(joZqBusiSdk, "isWXBind"); }
    void wxBind() { Java::CallStatic(joZqBusiSdk, "wxBind"); }

private:
    void IniAnroid();

    JavaHandle currentActivity;
    JavaHandle joZqSdk;
    JavaHandle joStorage;
    JavaHandle joZqAdSdk;
    JavaHandle joZqBusiSdk;
};

}  // namespace gr
