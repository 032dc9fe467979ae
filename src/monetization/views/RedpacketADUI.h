#pragma once

#include "monetization/sdk/SdkRecords.h"
#include "shell/views/UIBase.h"

namespace gr {

class Button;
class CanvasGroup;
class Text;

/// The popup in which every offer is shown and claimed. It passes a claim on to the SDK, and closes when the SDK
/// reports the offer paid or the player gives up.
class RedpacketADUI : public UIBase {
public:
    static constexpr std::string_view NAME = "RedpacketADUI";

    Ref<Text> Txt_Num;
    Ref<Text> Txt_Multi;
    /// The three layouts of buttons.
    Ref<CanvasGroup> Grp_Video;
    Ref<CanvasGroup> Grp_Normal;
    Ref<CanvasGroup> Grp_Both;
    Ref<Button> Btn_VideoGet;
    Ref<Button> Btn_MultiVideoGet;
    Ref<Button> Btn_NormalGet;
    Ref<Button> Btn_NormalGet2;
    Ref<Button> Btn_Close;

    /// Shows the offer, if there is one, in place of any that shows. `onRedPacketGot` hears of the next offer that is
    /// paid, which need not be this one.
    static void OpenRedpacketADUI(const std::optional<RedPacketReward>& rewardData,
                                  Callback<const std::string&> onRedPacketGot = {}, Callback<> onUserCancel = {});

    void Init() override;
    void Open() override;
    void Close() override;

    void BtnEvnt_NormalGet();
    void BtnEvnt_VideoGet();
    void BtnEvnt_MultiVideoGet() { BtnEvnt_VideoGet(); }
    void BtnEvnt_Close();

private:
    DESCRIBED
    void CloseThisUI(const std::string& configid);
    void ClaimRefused(const std::string& configid);
    /// One claim at a time: false while the last one is unanswered, else the claim buttons wait for its answer.
    bool HoldClaims();
    void EndClaimHold();
    static std::string Source() { return std::to_string(_redPacketReward.sourceId); }

    static inline RedPacketReward _redPacketReward;
    static inline Callback<const std::string&> _onRedPacketGot;
    static inline Callback<> _onUserCancel;

    /// The player chose a video during this showing.
    bool _seeAD = false;
    /// The offer of the last claim; the claim buttons wait for its answer.
    std::string _claimFor;
};

}  // namespace gr
