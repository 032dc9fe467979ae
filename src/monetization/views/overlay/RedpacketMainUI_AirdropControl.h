#pragma once

#include "engine/scene/SceneObject.h"
#include "monetization/sdk/SdkRecords.h"
#include "monetization/views/overlay/Cooldown.h"
#include "monetization/views/overlay/EAirdropState.h"
#include "monetization/views/overlay/HeldOffer.h"

namespace gr {

class Animator;
class Button;

/// A packet on a parachute that shows for a while after each of the SDK's cooldowns.
class RedpacketMainUI_AirdropControl : public Component {
public:
    Ref<Button> Btn_Airdrop;
    Ref<Animator> Anim_Airdrop;

    void Init();
    /// Start and stop its clock.
    void Open() { _startTimer = true; }
    void Close() { _startTimer = false; }

    void StartCD();
    void ShowAirdrop();
    void BtnEvnt_Airdrop();

private:
    DESCRIBED

    static constexpr float kShowSeconds = 20;

    void OnUpdate() override;
    /// An offer was paid or refused.
    void OnRedPacketGot(const std::string& configid);

    EAirdropState _airdropState = EAirdropState::CD;
    bool _startTimer = false;
    /// Seconds: of the cooldown, spent in it, and spent showing.
    float _cdTime = 0;
    float _cdFactor = 0;
    float _showFactor = 0;
    /// Counts in the first two.
    Cooldown<float> _cooldown{_cdFactor, _cdTime};
    /// The offer of this showing, once tapped.
    std::optional<RedPacketReward> _packetReward;
    HeldOffer _offer{_packetReward};
};

}  // namespace gr
