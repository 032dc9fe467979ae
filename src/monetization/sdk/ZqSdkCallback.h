#pragma once

#include "engine/scene/Component.h"
#include "monetization/sdk/SdkRecords.h"

namespace gr {

/// The only way in from the SDK. A message may come at any moment and may hold anything: what does not fit is logged
/// and dropped.
class ZqSdkCallback : public Component {
public:
    /// The offer with that id was paid.
    static inline Event<const std::string&> OnRedPacketGot;
    /// The claim of the offer with that id was refused: it may be tried again.
    static inline Event<const std::string&> OnRedPacketRefused;
    static inline Event<const WithdrawCallBackData&> OnWithdrawCallBack;
    /// Only for a binding that succeeded.
    static inline Event<const WxbindData&> OnWxbindCallBack;
    /// The binding was refused: it may be tried again.
    static inline Event<const WxbindData&> OnWxbindRefused;

    /// Hands the payload of a message to the handler of its action.
    void callback(std::string_view jsonCallbackData);

    void ad_play(std::string_view payload);
    void ad_over(std::string_view payload);
    void ad_error(std::string_view payload);
    void ad_cd(std::string_view payload);
    void beans_add_sync(std::string_view payload);
    void redpacket_got(std::string_view payload);
    void withdraw(std::string_view payload);
    void withdraw_record(std::string_view payload);
    void wxbind(std::string_view payload);
    void toast(std::string_view payload);
    void withdraw_redot(std::string_view payload);
};

}  // namespace gr
