/*
 * Fills the bubble slots one at a time, driven by a tick each second. CD counts the cooldown, Show
 * asks the SDK for an offer, and None waits until a slot is free and then starts the next
 * cooldown. The slots empty themselves when their offers are answered; this class finds out by
 * asking them on its next tick.
 */
#include "monetization/views/overlay/RedpacketMainUI_Three.h"

#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "framework/Const.h"
#include "framework/time/Scheduler.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/views/overlay/RedpacketMainUI_BubbleItem.h"

namespace gr {

DESCRIBE(RedpacketMainUI_Three, Component, BubbleItems, _cdTime, StartCD, CDComplete, UpdateTimer, _cdState,
         _startTimer, _cdFactor, ShowItem);

void RedpacketMainUI_Three::Init() {
    for (const auto& slot : BubbleItems) slot->Close();
    _startTimer = false;
    StartCD();
    CallRepeating("UpdateTimer", 1, 1);
}

void RedpacketMainUI_Three::StartCD() {
    _cdState = ECDState::CD;
    _cooldown.Start(static_cast<float>(RedpacketSDKManager::Instance().getAirFloatRewardCD()));
}

void RedpacketMainUI_Three::UpdateTimer() {
    if (!_startTimer) return;
    if (_cdState == ECDState::None) {
        for (const auto& slot : BubbleItems)
            if (!slot->IsAcitve()) StartCD();
        return;
    }
    if (_cdState == ECDState::CD && _cooldown.Count(1)) CDComplete();
    // A cooldown that ends in this tick asks for its offer at once. If the SDK has none, the state
    // stays Show and the next tick asks again, without a new cooldown.
    if (_cdState == ECDState::Show) ShowItem();
}

void RedpacketMainUI_Three::ShowItem() {
    const auto offer = RedpacketSDKManager::Instance().getRedPacketRewardConfig(Const::RedpacketConst::REWARD_ID_FLOAT);
    if (!offer) return;
    _cdState = ECDState::None;
    const auto free = std::ranges::find_if(BubbleItems, [](const auto& slot) { return !slot->IsAcitve(); });
    if (free != BubbleItems.end()) (*free)->Show(*offer);

    const Callback<> orderAnim(this, &RedpacketMainUI_Three::OrderAnim);
    // A restart still pending is dropped first, so that the bubbles restart once, 0.8 seconds
    // after the latest one opened.
    Scheduler::Instance().RemoveTimer(orderAnim);
    Scheduler::Instance().AddTimer(0.8f, false, orderAnim);
}

// Restarts them all together, so that they bob in step.
void RedpacketMainUI_Three::OrderAnim() {
    for (const auto& slot : BubbleItems)
        if (slot->IsAcitve()) slot->Anim_Icon->Play("none");
}

}  // namespace gr
