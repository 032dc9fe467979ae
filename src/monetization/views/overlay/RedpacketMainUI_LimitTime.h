#pragma once

#include "engine/scene/SceneObject.h"
#include "monetization/sdk/SdkRecords.h"
#include "monetization/views/overlay/Cooldown.h"
#include "monetization/views/overlay/EAirdropState.h"
#include "monetization/views/overlay/HeldOffer.h"

namespace gr {

class Button;
class Text;

/// A packet that can be claimed when its countdown has run out.
class RedpacketMainUI_LimitTime : public Component {
public:
    Ref<SceneObject> Gobj_LimitTime;
    Ref<Button> Btn_LimitTime;
    Ref<Text> Txt_Timer;

    void Init();
    /// Start and stop its clock.
    void Open() { _startTimer = true; }
    void Close() { _startTimer = false; }

    void StartCD();
    void ShowLimitTime();
    void BtnEvnt_LimitTime();

private:
    DESCRIBED

    void UpdateTimer();
    void ShowCountdown();
    /// An offer was paid or refused.
    void OnRedPacketGot(const std::string& configid);

    EAirdropState _airdropState = EAirdropState::CD;
    bool _startTimer = false;
    /// Seconds left.
    int _cdFactor = 0;
    /// Counts in it.
    Cooldown<int> _cooldown{_cdFactor};
    /// The offer of this showing, once tapped.
    std::optional<RedPacketReward> _packetReward;
    HeldOffer _offer{_packetReward};
};

}  // namespace gr
