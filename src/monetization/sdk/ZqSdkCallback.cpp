/*
 * Takes JSON messages from the SDK and routes each to the handler of its action. callback checks
 * the envelope, looks the action up in kHandlers and passes jsonData on as text. A handler that
 * needs the payload reads it into a record, stops if it does not fit, and otherwise informs the
 * player data, the ad manager, a panel or the static events. A new action needs a row in kHandlers
 * besides its method, or callback only logs it.
 */
#include "monetization/sdk/ZqSdkCallback.h"

#include "data/player/PlayerData.h"
#include "engine/core/Json.h"
#include "engine/core/reflect/Describe.h"
#include "monetization/ads/GameADManager.h"
#include "monetization/sdk/GameAnalyticMgr.h"
#include "monetization/views/overlay/RedpacketMainUI.h"
#include "monetization/views/withdrawal/RedpacketWithdrawalRecordUI.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {
namespace {

struct Handler {
    std::string_view action;
    void (ZqSdkCallback::*handle)(std::string_view);
};

// A list of its own, not a look-up by reflection: the SDK must not be able to name any other method.
constexpr Handler kHandlers[] = {
    {CallBackType::ad_play, &ZqSdkCallback::ad_play},
    {CallBackType::ad_over, &ZqSdkCallback::ad_over},
    {CallBackType::ad_error, &ZqSdkCallback::ad_error},
    {CallBackType::ad_cd, &ZqSdkCallback::ad_cd},
    {CallBackType::beans_add_sync, &ZqSdkCallback::beans_add_sync},
    {CallBackType::redpacket_got, &ZqSdkCallback::redpacket_got},
    {CallBackType::withdraw, &ZqSdkCallback::withdraw},
    {CallBackType::withdraw_record, &ZqSdkCallback::withdraw_record},
    {CallBackType::wxbind, &ZqSdkCallback::wxbind},
    {CallBackType::toast, &ZqSdkCallback::toast},
    {CallBackType::withdraw_redot, &ZqSdkCallback::withdraw_redot},
};

/// The start of a message or payload, enough to tell which one a report is about. It ends between two characters.
std::string_view Excerpt(std::string_view text) {
    // The limit is in bytes, and the loop steps back over UTF-8 continuation bytes. If a
    // three-byte character starts at byte 299, byte 300 is a continuation, so the length drops to
    // 299 and the whole character is left out.
    size_t length = std::min<size_t>(text.size(), 300);
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return text.substr(0, length);
}

void Toast(const std::string& msg) {
    UIPanelManager::instance().OpenPanel(PanelName::Alert, {msg});
}

}  // namespace

DESCRIBE(ZqSdkCallback, Component, callback, ad_play, ad_over, ad_error, ad_cd, beans_add_sync, redpacket_got, withdraw,
         withdraw_record, wxbind, toast, withdraw_redot);

void ZqSdkCallback::callback(std::string_view jsonCallbackData) {
    Log::Info("{}", jsonCallbackData);
    if (jsonCallbackData.empty()) return Log::Info("返回值为空");

    const std::optional<Json> message = ParseJson(jsonCallbackData, "SDK message");
    if (!message) return;
    // The order matters: each at() runs only once the key is known to be there, and the copy into
    // a string below relies on the type check.
    if (!message->contains("action") || !message->at("action").is_string() || !message->contains("jsonData"))
        return Log::Error("An SDK message needs the text \"action\" and \"jsonData\": {}", Excerpt(jsonCallbackData));

    const std::string action = message->at("action");
    const Handler* handler = std::ranges::find(kHandlers, action, &Handler::action);
    // An unknown action is logged as information, not as an error, and its payload is dropped.
    if (handler == std::end(kHandlers)) return Log::Info("没有处理的数据 = {}", action);
    // The handler gets a view of text that is a temporary of the call below. It ends when the
    // handler returns, so a handler must copy whatever it wants to keep.
    const Json& payload = message->at("jsonData");
    (this->*handler->handle)(payload == "" ? "" : DumpJson(payload));
}

void ZqSdkCallback::ad_play(std::string_view payload) {
    Log::Info("返回值：ad_play{}", payload);
}

void ZqSdkCallback::ad_over(std::string_view payload) {
    Log::Info("返回值：ad_over{}", payload);
    if (const auto config = ReadSdkRecord<AdConfig>(payload)) GameADManager::instance().ShowAwardVideoCallBack(*config);
}

void ZqSdkCallback::ad_error(std::string_view payload) {
    Log::Info("返回值：ad_error{}", payload);
    if (const auto config = ReadSdkRecord<AdConfig>(payload))
        GameADManager::instance().ShowAwardVideoFailCallBack(*config);
}

void ZqSdkCallback::ad_cd(std::string_view payload) {
    Log::Info("返回值：ad_cd{}", payload);
}

void ZqSdkCallback::beans_add_sync(std::string_view payload) {
    // A record that leaves the balance out must not be taken for a balance of nothing.
    const auto data = ReadSdkRecord(payload, BeansAddData{.userAmount = -1});
    if (!data) return;
    // Only a negative balance is turned away; a userAmount of 0 is a real balance and goes
    // through.
    if (data->userAmount < 0) return Log::Error("SDK message beans_add_sync holds no userAmount: {}", Excerpt(payload));
    PlayerData::instance().UpdateBeansNum(*data);
}

void ZqSdkCallback::redpacket_got(std::string_view payload) {
    const auto data = ReadSdkRecord<RedpacketGotData>(payload);
    if (!data) return;
    Toast(data->msg);
    if (data->code != 0) {
        // Lets the overlay show the true balance again, since no packet will fly for this claim.
        // The listeners hear of the refusal after that.
        RedpacketMainUI::AbandonClaim();
        return OnRedPacketRefused(data->configId);
    }
    // Listeners run before the flight is asked for, so an open popup has reacted to the payment by
    // then.
    OnRedPacketGot(data->configId);
    RedpacketMainUI::FlyRedpacket();
}

void ZqSdkCallback::withdraw(std::string_view payload) {
    Log::Info("返回值：withdraw");
    const auto data = ReadSdkRecord<WithdrawCallBackData>(payload);
    if (!data) return;
    if (data->code == 0)
        GameAnalyticMgr::cashPopInBtnSucCli();
    else
        GameAnalyticMgr::cashPopInBtnFailCli();
    Toast(data->msg);
    // Raised for failures as well, unlike OnWxbindCallBack, so listeners have to look at the code
    // themselves.
    OnWithdrawCallBack(*data);
}

void ZqSdkCallback::withdraw_record(std::string_view payload) {
    Log::Info("返回值：withdraw_record");
    const auto response = ReadSdkRecord<WithdrawRecordResponse>(payload);
    if (!response) return;
    // Success fills the record list without a toast; only a failure shows its message.
    if (response->code == 0)
        RedpacketWithdrawalRecordUI::UpdateWithdrawRecordData(*response);
    else
        Toast(response->msg);
}

void ZqSdkCallback::wxbind(std::string_view payload) {
    Log::Info("返回值：wxbind");
    const auto data = ReadSdkRecord<WxbindData>(payload);
    if (!data) return;
    Toast(data->msg);
    // Exactly one of the two events follows an answer that could be read, and the binding is
    // counted in the analytics only when it succeeded.
    if (data->code != 0) return OnWxbindRefused(*data);
    GameAnalyticMgr::WX_BIND();
    OnWxbindCallBack(*data);
}

void ZqSdkCallback::toast(std::string_view payload) {
    if (const auto data = ReadSdkRecord<ToastData>(payload)) Toast(data->msg);
}

void ZqSdkCallback::withdraw_redot(std::string_view /*payload*/) {
    Log::Info("返回值：withdraw_redot");
    // The action itself is the whole message: it can only switch the red point on, never off.
    PlayerData::instance().UpdateRedpackedPointState(true);
}

}  // namespace gr
