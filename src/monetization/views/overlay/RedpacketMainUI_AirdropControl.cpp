#include "monetization/views/overlay/RedpacketMainUI_AirdropControl.h"

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "framework/Const.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/sdk/ZqSdkCallback.h"
#include "monetization/views/RedpacketADUI.h"

namespace gr {

DESCRIBE(RedpacketMainUI_AirdropControl, Component, Btn_Airdrop, Anim_Airdrop, _cdTime, StartCD, ShowAirdrop,
         BtnEvnt_Airdrop, _airdropState, _startTimer, _cdFactor, _showFactor, _packetReward);

void RedpacketMainUI_AirdropControl::Init() {
    // Also when the popup has been closed before the answer came. A refused offer ends the showing as a paid one does.
    ZqSdkCallback::OnRedPacketGot.Add(this, &RedpacketMainUI_AirdropControl::OnRedPacketGot);
    ZqSdkCallback::OnRedPacketRefused.Add(this, &RedpacketMainUI_AirdropControl::OnRedPacketGot);
    Btn_Airdrop->object().SetActive(false);
    Btn_Airdrop->onClick.Add(this, &RedpacketMainUI_AirdropControl::BtnEvnt_Airdrop);
    _startTimer = false;
    StartCD();
}

void RedpacketMainUI_AirdropControl::StartCD() {
    // Only a shown airdrop shrinks away: the clip starts from full size, and would bring a hidden one back.
    if (_airdropState == EAirdropState::Show && Btn_Airdrop->object().active()) Anim_Airdrop->Play("close");
    _airdropState = EAirdropState::CD;
    _offer.Drop();
    _cooldown.Start(static_cast<float>(RedpacketSDKManager::Instance().getAirdropRewardCD()));
}

void RedpacketMainUI_AirdropControl::OnUpdate() {
    if (!_startTimer) return;
    if (_airdropState == EAirdropState::Show) {
        _showFactor += Clock::Delta();
        if (_showFactor >= kShowSeconds) StartCD();
    } else if (_cooldown.Count(Clock::Delta())) {
        ShowAirdrop();
    }
}

void RedpacketMainUI_AirdropControl::ShowAirdrop() {
    Btn_Airdrop->object().SetActive(true);
    Anim_Airdrop->Play("show");
    _airdropState = EAirdropState::Show;
    _showFactor = 0;
}

void RedpacketMainUI_AirdropControl::BtnEvnt_Airdrop() {
    // While it shrinks away it is still under the finger, and its time is over.
    if (_airdropState != EAirdropState::Show) return;
    const auto& offer = _offer.Take([] {
        return RedpacketSDKManager::Instance().getRedPacketRewardConfig(Const::RedpacketConst::REWARD_ID_AIRDROP);
    });
    RedpacketADUI::OpenRedpacketADUI(offer, {this, &RedpacketMainUI_AirdropControl::OnRedPacketGot});
}

void RedpacketMainUI_AirdropControl::OnRedPacketGot(const std::string& configid) {
    if (_offer.Answered(configid)) StartCD();
}

}  // namespace gr
