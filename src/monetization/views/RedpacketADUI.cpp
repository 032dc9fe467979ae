/*
 * Shows one red packet offer and carries the player's claim to the SDK. The offer and its
 * callbacks are static, because the view is opened by name and picks them up in Open. A claim puts
 * all claim buttons on hold and notes the offer's id in _claimFor; the answer comes back through
 * the events of ZqSdkCallback, which are heard only between Open and Close. A payment closes the
 * popup if it is for the offer that shows, while a refusal just frees the buttons.
 */
#include "monetization/views/RedpacketADUI.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/helpers/CommonFunction.h"
#include "monetization/sdk/GameAnalyticMgr.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/sdk/ZqSdkCallback.h"
#include "monetization/views/overlay/RedpacketMainUI.h"
#include "shell/views/UIManager.h"

namespace gr {

DESCRIBE(RedpacketADUI, UIBase, Txt_Num, Txt_Multi, Grp_Video, Grp_Normal, Grp_Both, Btn_VideoGet, Btn_MultiVideoGet,
         Btn_NormalGet, Btn_NormalGet2, Btn_Close, _redPacketReward, BtnEvnt_NormalGet, BtnEvnt_VideoGet,
         BtnEvnt_MultiVideoGet, BtnEvnt_Close, _seeAD, CloseThisUI, OpenRedpacketADUI);

void RedpacketADUI::OpenRedpacketADUI(const std::optional<RedPacketReward>& rewardData,
                                      Callback<const std::string&> onRedPacketGot, Callback<> onUserCancel) {
    UIManager* views = UIManager::Instance();
    if (!rewardData || !views) return;
    // Close() reports the id and source held in _redPacketReward, so the old showing must end
    // before the new offer is stored.
    if (views->IsOpening(NAME)) views->Close(NAME);
    _redPacketReward = *rewardData;
    _onRedPacketGot = std::move(onRedPacketGot);
    _onUserCancel = std::move(onUserCancel);
    views->Open(NAME);
}

void RedpacketADUI::Init() {
    Btn_Close->onClick.Add(this, &RedpacketADUI::BtnEvnt_Close);
    Btn_NormalGet->onClick.Add(this, &RedpacketADUI::BtnEvnt_NormalGet);
    Btn_NormalGet2->onClick.Add(this, &RedpacketADUI::BtnEvnt_NormalGet);
    Btn_VideoGet->onClick.Add(this, &RedpacketADUI::BtnEvnt_VideoGet);
    Btn_MultiVideoGet->onClick.Add(this, &RedpacketADUI::BtnEvnt_MultiVideoGet);
}

void RedpacketADUI::Open() {
    const RedPacketReward& offer = _redPacketReward;
    // The same offer shown again keeps waiting for the answer to its claim; another one may be claimed at once.
    if (offer.configId != _claimFor) EndClaimHold();
    GameAnalyticMgr::PopOpen(Source());
    RedpacketSDKManager::Instance().onRedPacketOpen(offer.configId);

    Txt_Multi->text = Format("{0}倍领取", offer.doublevalue);
    const bool videoOnly = offer.type == ERedpacketADUIType::Video;
    const bool freeOnly = offer.type == ERedpacketADUIType::NoVideo;
    // With type Both the free amount is shown: value 100 and videovalue 500 give 100. A type
    // outside the three enables no group and leaves Txt_Num as it was.
    const bool both = offer.type == ERedpacketADUIType::Both;
    CommonFunction::SetCanvasGroupEnable(*Grp_Video, videoOnly);
    CommonFunction::SetCanvasGroupEnable(*Grp_Normal, freeOnly);
    CommonFunction::SetCanvasGroupEnable(*Grp_Both, both);
    if (videoOnly) Txt_Num->SetNumber(offer.videovalue);
    if (freeOnly || both) Txt_Num->SetNumber(offer.value);

    ZqSdkCallback::OnRedPacketGot.Add(this, &RedpacketADUI::CloseThisUI);
    ZqSdkCallback::OnRedPacketRefused.Add(this, &RedpacketADUI::ClaimRefused);
    _seeAD = false;
    RedpacketSDKManager::Instance().onGameWindowShow(BannerID::RedPacketReward, 0);
}

// _claimFor is kept, so that Open can tell whether the next offer is the one already claimed.
void RedpacketADUI::Close() {
    ZqSdkCallback::OnRedPacketGot.Remove(this, &RedpacketADUI::CloseThisUI);
    ZqSdkCallback::OnRedPacketRefused.Remove(this, &RedpacketADUI::ClaimRefused);
    RedpacketSDKManager::Instance().onRedPacketClosed(_redPacketReward.configId);
    GameAnalyticMgr::PopClose(Source());
    RedpacketSDKManager::Instance().onGameWindowClose(BannerID::RedPacketReward, 0);
}

void RedpacketADUI::BtnEvnt_NormalGet() {
    // False means that an earlier claim still waits, and then neither the SDK nor the analytics
    // hear of this tap.
    if (!HoldClaims()) return;
    RedpacketSDKManager::Instance().getRedPacketReward(_redPacketReward.configId, false);
    GameAnalyticMgr::PopFree(Source());
}

void RedpacketADUI::BtnEvnt_VideoGet() {
    if (!HoldClaims()) return;
    // Set before the SDK is called, so that an answer arriving during the call already counts as
    // one after a video.
    _seeAD = true;
    RedpacketSDKManager::Instance().getRedPacketReward(_redPacketReward.configId, true);
}

void RedpacketADUI::BtnEvnt_Close() {
    UIManager::Instance()->Close(NAME);
    RedpacketMainUI::AbandonClaim();
    // The callback is taken out before it runs. It is therefore called once at most, and if it
    // opens another offer, the callback stored for that one is not wiped.
    std::exchange(_onUserCancel, {})();
}

void RedpacketADUI::CloseThisUI(const std::string& configid) {
    if (configid == _claimFor) EndClaimHold();
    std::exchange(_onRedPacketGot, {})(configid);
    // If a late payment for offer A arrives while B shows, the callback gets A's id but the popup
    // stays open for B.
    if (configid == _redPacketReward.configId) UIManager::Instance()->Close(NAME);
    if (_seeAD) GameAnalyticMgr::SeeAdSucceed(_redPacketReward.sourceId);
}

void RedpacketADUI::ClaimRefused(const std::string& configid) {
    if (configid == _claimFor) EndClaimHold();
}

bool RedpacketADUI::HoldClaims() {
    const std::array claims{Btn_NormalGet, Btn_NormalGet2, Btn_VideoGet, Btn_MultiVideoGet};
    // All four buttons count, not just the tapped one: with type Both, a free claim must also
    // block the video claim for the same offer.
    if (std::ranges::any_of(claims, [](const Ref<Button>& claim) { return claim->OnHold(); })) return false;
    // The time limit frees the buttons again if no answer ever comes.
    for (const Ref<Button>& claim : claims) claim->HoldFor(kSdkAnswerSeconds);
    _claimFor = _redPacketReward.configId;
    return true;
}

void RedpacketADUI::EndClaimHold() {
    for (const Ref<Button>& claim : {Btn_NormalGet, Btn_NormalGet2, Btn_VideoGet, Btn_MultiVideoGet}) claim->EndHold();
    _claimFor.clear();
}

}  // namespace gr
