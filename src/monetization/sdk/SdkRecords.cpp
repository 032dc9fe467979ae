/*
 * Turns JSON text from the SDK into C++ records. The DESCRIBE lists name the members that can be
 * read, and ReadSdkRecord parses the text, strips nulls and then fills the record in place. On
 * false that record may be partly filled; the template in the header discards it then.
 */
#include "monetization/sdk/SdkRecords.h"

#include "engine/core/Json.h"
#include "engine/core/reflect/Describe.h"

namespace gr {
namespace {

void DropNullMembers(Json& json) {
    if (!json.is_structured()) return;
    for (auto member = json.begin(); member != json.end();) {
        // Null array elements stay, so positions hold: {"msg": null, "data": [null]} becomes
        // {"data": [null]}.
        if (json.is_object() && member->is_null())
            member = json.erase(member);
        else
            DropNullMembers(*member++);
    }
}

}  // namespace

DESCRIBE(AdConfig, void, ad_id, ad_type, ad_source);
DESCRIBE(RedPacketReward, void, configId, value, videovalue, sourceId, type, rid, closeable, doublevalue);
DESCRIBE(RedpacketGotData, void, code, msg, configId);
DESCRIBE(BeansAddData, void, addAmount, userAmount);
DESCRIBE(WithdrawData, void, id, balance, type, residue, redBeans, daysUp);
DESCRIBE(DiamondConfigData, void, id, diamonds, costRedBeans);
DESCRIBE(WithdrawConfigResponse, void, withdrawConfigs, diamondConfigs);
DESCRIBE(WithdrawCallBackData, void, code, msg, refresh);
DESCRIBE(WithdrawRecordData, void, id, date, amount, status, msg, info);
DESCRIBE(WithdrawRecordResponse, void, code, msg, data);
DESCRIBE(WxbindData, void, code, msg);
DESCRIBE(ToastData, void, msg);

bool ReadSdkRecord(void* record, const ValueType& type, std::string_view name, std::string_view text) {
    if (text.empty() || text == "null") return false;
    const std::string source = fmt::format("SDK record {}", name);
    std::optional<Json> json = ParseJson(text, source);
    if (!json) return false;
    // Must come before Read: with its key gone, a null member keeps its preset value, just as a
    // missing one does.
    DropNullMembers(*json);
    ReadContext context(source);
    context.ignoreUnknownFields = true;
    type.Read(record, *json, context);
    return context.errors() == 0;
}

}  // namespace gr
