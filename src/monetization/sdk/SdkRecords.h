#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect/ValueTypes.h"
#include "monetization/sdk/BeansAddData.h"

// What crosses to and from the SDK, as JSON by field name. A `code` of 0 is success; a `msg` is shown to the player.
namespace gr {

/// The SDK sends its messages to this method of this scene object, as {"action": ..., "jsonData": {...}}.
inline constexpr std::string_view kSdkReceiverObject = "ZqSdkCallback";
inline constexpr std::string_view kSdkReceiverMethod = "callback";

/// The actions of the messages.
namespace CallBackType {
inline constexpr std::string_view ad_play = "ad_play";
inline constexpr std::string_view ad_over = "ad_over";
inline constexpr std::string_view ad_error = "ad_error";
inline constexpr std::string_view ad_cd = "ad_cd";
inline constexpr std::string_view beans_add_sync = "beans_add_sync";
inline constexpr std::string_view redpacket_got = "redpacket_got";
inline constexpr std::string_view withdraw = "withdraw";
inline constexpr std::string_view withdraw_record = "withdraw_record";
inline constexpr std::string_view wxbind = "wxbind";
inline constexpr std::string_view toast = "toast";
inline constexpr std::string_view withdraw_redot = "withdraw_redot";
}  // namespace CallBackType

struct AdConfig {
    /// The placement's name.
    std::string ad_id;
    std::string ad_type;
    std::string ad_source;
};

/// The values of RedPacketReward::type: how an offer can be claimed.
namespace ERedpacketADUIType {
inline constexpr int Video = 1;
inline constexpr int NoVideo = 2;
inline constexpr int Both = 3;
}  // namespace ERedpacketADUIType

/// One offer of a red packet.
struct RedPacketReward {
    std::string configId;
    /// Beans of the free claim, and of the claim by video.
    int value = 0;
    int videovalue = 0;
    /// See Const::RedpacketConst.
    int sourceId = 0;
    int type = 0;
    int rid = 0;
    bool closeable = false;
    /// The multiplier that the video button shows.
    double doublevalue = 0;
};

struct RedpacketGotData {
    int code = 0;
    std::string msg;
    std::string configId;
};

/// A gear: one amount that can be withdrawn.
struct WithdrawData {
    static constexpr int kNovice = 1;
    static constexpr int kNoLimit = 2;

    int id = 0;
    /// Yuan.
    float balance = 0;
    int type = 0;
    /// Payouts left.
    int residue = 0;
    int redBeans = 0;
    /// 1 when the gear is spent for today and comes back tomorrow.
    int daysUp = 0;
};

/// A tier: one amount of diamonds that beans can be exchanged for.
struct DiamondConfigData {
    int id = 0;
    int diamonds = 0;
    int costRedBeans = 0;

    bool operator==(const DiamondConfigData&) const = default;
};

struct WithdrawConfigResponse {
    std::vector<WithdrawData> withdrawConfigs;
    std::vector<DiamondConfigData> diamondConfigs;
};

struct WithdrawCallBackData {
    int code = 0;
    std::string msg;
    /// The gears changed and must be read again.
    bool refresh = false;
};

struct WithdrawRecordData {
    int id = 0;
    std::string date;
    /// Yuan.
    float amount = 0;
    /// 1 and 6 have marks of their own; all else shares a third.
    int status = 0;
    std::string msg;
    std::string info;
};

struct WithdrawRecordResponse {
    int code = 0;
    std::string msg;
    std::vector<WithdrawRecordData> data;
};

struct WxbindData {
    int code = 0;
    std::string msg;
};

struct ToastData {
    std::string msg;
};

bool ReadSdkRecord(void* record, const ValueType& type, std::string_view name, std::string_view text);

/// Reads a record that came from outside. Members that are missing, null or unknown leave `record` as it was. An empty
/// text or "null" gives nothing; so does, with a log line, anything that does not fit the record.
template <class T>
std::optional<T> ReadSdkRecord(std::string_view text, T record = {}) {
    return ReadSdkRecord(&record, ValueTypeOf<T>(), TypeOf<T>().name, text) ? std::optional(std::move(record))
                                                                            : std::nullopt;
}

}  // namespace gr
