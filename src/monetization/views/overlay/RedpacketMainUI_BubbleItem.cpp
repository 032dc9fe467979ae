#include "monetization/views/overlay/RedpacketMainUI_BubbleItem.h"

#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "monetization/sdk/ZqSdkCallback.h"
#include "monetization/views/RedpacketADUI.h"

namespace gr {

DESCRIBE(RedpacketMainUI_BubbleItem, Component, Gobj_Item, Btn_Icon, Anim_Icon, IsAcitve, ClickItem, Show, Close);

void RedpacketMainUI_BubbleItem::OnWake() {
    Btn_Icon->onClick.Add(this, &RedpacketMainUI_BubbleItem::ClickItem);
    // Also when the popup has been closed before the answer came: a spent offer must not keep the slot, nor one that
    // the SDK has refused, which cannot be claimed again.
    ZqSdkCallback::OnRedPacketGot.Add(this, &RedpacketMainUI_BubbleItem::OnRedPacketGot);
    ZqSdkCallback::OnRedPacketRefused.Add(this, &RedpacketMainUI_BubbleItem::OnRedPacketGot);
    Gobj_Item->SetActive(false);
}

void RedpacketMainUI_BubbleItem::Show(const RedPacketReward& packetReward) {
    Gobj_Item->MakeLastSibling();
    _offer.Keep(packetReward);
    Gobj_Item->SetActive(true);
    Anim_Icon->Play("open");
}

void RedpacketMainUI_BubbleItem::Close() {
    Gobj_Item->SetActive(false);
    _offer.Drop();
}

void RedpacketMainUI_BubbleItem::ClickItem() {
    RedpacketADUI::OpenRedpacketADUI(_offer.offer(), {this, &RedpacketMainUI_BubbleItem::OnRedPacketGot});
}

void RedpacketMainUI_BubbleItem::OnRedPacketGot(const std::string& configid) {
    if (_offer.Answered(configid)) Close();
}

}  // namespace gr
