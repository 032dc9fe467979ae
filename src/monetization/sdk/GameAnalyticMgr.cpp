/*
 * Forwards named events to the SDK and reports watched videos straight to the analytics service's
 * Java class.
 */
#include "monetization/sdk/GameAnalyticMgr.h"

#include "engine/core/reflect/Describe.h"
#include "framework/JavaPlugins.h"
#include "monetization/sdk/RedpacketSDKManager.h"

namespace gr {

DESCRIBE(GameAnalyticMgr, void, cashPopOpen, cashPopClose, cashPopInBtnSucCli, cashPopInBtnFailCli, WX_BIND, PopOpen,
         PopClose, PopFree, SeeAdSucceed, Initialize, SendEvent);

void GameAnalyticMgr::Initialize() {
    Java::CallStatic(Java::FindClass(JavaPlugins::kAnalytics), "initialize");
}

void GameAnalyticMgr::SendEvent(const std::string& eventid, const std::optional<EventMap>& eventmap) {
    // No map and an empty map differ: the first sends the event without a JSON argument, the
    // second sends the JSON of an empty map.
    RedpacketSDKManager::Instance().onEvent(eventid, eventmap ? std::optional(ToJsonText(*eventmap)) : std::nullopt);
}

void GameAnalyticMgr::SeeAdSucceed(int source) {
    // From source 1. The service knows these names; they do not follow what the sources mean today.
    static constexpr std::array kLabels{"redpacket_kongtou",  "redpacket_xianshi", "redpacket_jiesuan",
                                        "redpacket_baoxiang", "redpacket_zhanwei", "redpacket_other"};
    // Sources count from 1 and the array from 0, so 3 gives "redpacket_jiesuan". Here 0 and 7 fall
    // outside and return before the lookup.
    if (source < 1 || source > std::ssize(kLabels)) return;
    const JavaHandle service = Java::FindClass(JavaPlugins::kAnalytics);
    Java::CallStatic(service, "adEvent", "RewardReceived", "RewardedVideo", "hongbao", kLabels[source - 1]);
    Java::CallStatic(service, "designEvent", "AD:Success", 1);
}

}  // namespace gr
