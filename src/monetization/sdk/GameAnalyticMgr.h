#pragma once

#include <map>
#include <optional>
#include <string>

namespace gr {

/// The game's event reports. They go to the SDK, except for watched videos, which go to the analytics service.
class GameAnalyticMgr {
public:
    using EventMap = std::map<std::string, std::string>;

    static void Initialize();

    static void SendEvent(const std::string& eventid, const std::optional<EventMap>& eventmap = {});

    static void cashPopOpen() { SendEvent("cashPopOpen"); }
    static void cashPopClose() { SendEvent("cashPopClose"); }
    static void cashPopInBtnSucCli() { SendEvent("cashPopInBtnSucCli"); }
    static void cashPopInBtnFailCli() { SendEvent("cashPopInBtnFailCli"); }
    static void WX_BIND() { SendEvent("WX_BIND"); }

    // `source` is an offer's source number, in decimal.
    static void PopOpen(const std::string& source) { SendEvent("PopOpen", EventMap{{"source", source}}); }
    static void PopClose(const std::string& source) { SendEvent("PopClose", EventMap{{"source", source}}); }
    static void PopFree(const std::string& source) { SendEvent("PopFree", EventMap{{"source", source}}); }

    /// An offer of that source was paid after a video. Sources that have no label are not reported.
    static void SeeAdSucceed(int source);
};

}  // namespace gr
