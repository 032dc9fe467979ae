#pragma once

#include "engine/scene/SceneObject.h"
#include "monetization/sdk/SdkRecords.h"
#include "monetization/views/overlay/HeldOffer.h"

namespace gr {

class Animator;
class Button;

/// One slot for a floating bubble. It holds its offer until that is paid.
class RedpacketMainUI_BubbleItem : public Component {
public:
    Ref<SceneObject> Gobj_Item;
    Ref<Button> Btn_Icon;
    Ref<Animator> Anim_Icon;

    /// It holds an offer.
    bool IsAcitve() const { return _offer.held(); }

    void Show(const RedPacketReward& packetReward);
    void Close();
    void ClickItem();

private:
    void OnWake() override;
    /// An offer was paid or refused.
    void OnRedPacketGot(const std::string& configid);

    /// Given by the bubbles' clock when the slot shows.
    std::optional<RedPacketReward> _packetReward;
    HeldOffer _offer{_packetReward};
};

}  // namespace gr
