/*
 * Counts down in whole seconds and then lets a packet be claimed. In the CD state a tick each
 * second lowers and redraws the time; when it has run out, ShowLimitTime switches to Show, which
 * has no time limit of its own. There the clock rests until the offer is paid or refused, and
 * StartCD begins the next round.
 */
#include "monetization/views/overlay/RedpacketMainUI_LimitTime.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/Const.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/sdk/ZqSdkCallback.h"
#include "monetization/views/RedpacketADUI.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

DESCRIBE(RedpacketMainUI_LimitTime, Component, Gobj_LimitTime, Btn_LimitTime, Txt_Timer, _cdFactor, StartCD,
         ShowLimitTime, BtnEvnt_LimitTime, UpdateTimer, _airdropState, _startTimer, _packetReward);

void RedpacketMainUI_LimitTime::Init() {
    // Also when the popup has been closed before the answer came. A refused offer ends the showing as a paid one does.
    ZqSdkCallback::OnRedPacketGot.Add(this, &RedpacketMainUI_LimitTime::OnRedPacketGot);
    ZqSdkCallback::OnRedPacketRefused.Add(this, &RedpacketMainUI_LimitTime::OnRedPacketGot);
    Btn_LimitTime->onClick.Add(this, &RedpacketMainUI_LimitTime::BtnEvnt_LimitTime);
    _startTimer = false;
    StartCD();
    // The tick is set up once. While the overlay is closed, _startTimer makes it return early, so
    // the countdown pauses and later goes on from where it stood.
    CallRepeating("UpdateTimer", 1, 1);
    Gobj_LimitTime->SetActive(true);
}

void RedpacketMainUI_LimitTime::StartCD() {
    _cooldown.Start(static_cast<int>(RedpacketSDKManager::Instance().getCDRewardCD()));
    _airdropState = EAirdropState::CD;
    _offer.Drop();
    ShowCountdown();
}

void RedpacketMainUI_LimitTime::UpdateTimer() {
    if (!_startTimer || _airdropState != EAirdropState::CD) return;
    const bool over = _cooldown.Count(1);
    // Drawn before the state changes, so that the label of ShowLimitTime replaces the last time
    // and not the other way round.
    ShowCountdown();
    if (over) ShowLimitTime();
}

void RedpacketMainUI_LimitTime::ShowCountdown() {
    // 125 seconds left read "2:05", and 9 read "0:09".
    Txt_Timer->text = Format("{0}:{1:D2}", _cdFactor / 60, _cdFactor % 60);
}

void RedpacketMainUI_LimitTime::ShowLimitTime() {
    Txt_Timer->text = "待领取";
    _airdropState = EAirdropState::Show;
}

void RedpacketMainUI_LimitTime::BtnEvnt_LimitTime() {
    if (_airdropState == EAirdropState::CD)
        return UIPanelManager::instance().OpenPanel(PanelName::Alert, {"倒计时结束可领取"});
    const auto& offer = _offer.Take(
        [] { return RedpacketSDKManager::Instance().getRedPacketRewardConfig(Const::RedpacketConst::REWARD_ID_CD); });
    RedpacketADUI::OpenRedpacketADUI(offer, {this, &RedpacketMainUI_LimitTime::OnRedPacketGot});
}

void RedpacketMainUI_LimitTime::OnRedPacketGot(const std::string& configid) {
    // The SDK's events tell of other entries' offers too; those must not restart this countdown.
    if (_offer.Answered(configid)) StartCD();
}

}  // namespace gr
