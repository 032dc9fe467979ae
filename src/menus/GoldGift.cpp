/*
 * Credits gold and animates it as two separate steps: the player's balance changes at once, and
 * the coins fly a frame later. Video gifts take the same path unless there is nothing to give.
 */
#include "menus/GoldGift.h"

#include "data/player/PlayerData.h"
#include "engine/ui/Text.h"
#include "framework/time/Scheduler.h"
#include "play/gold/GameGoldPanel.h"
#include "shell/CommonFunc.h"
#include "shell/feedback/Toast.h"

namespace gr {

void FlyGoldToCounter(int count, Ref<SceneObject> origin) {
    CommonFunc::ShowFlyGold(count, origin, GameGoldPanel::GoldIconTrans, GameGoldPanel::GoldBarTrans,
                            GameGoldPanel::GoldText);
}

void GiveGold(Component& screen, int count, Ref<SceneObject> origin) {
    PlayerData::instance().SetPlayerGold(count, true);
    // The count and origin are captured by copy, since the callback runs after this function has
    // returned.
    Scheduler::Instance().AddFrame(1, false, {&screen, [=] { FlyGoldToCounter(count, origin); }});
}

void GiveVideoGift(Component& screen, int count, Ref<SceneObject> origin) {
    constexpr int kTextNoMoreGifts = 63;
    if (count > 0)
        GiveGold(screen, count, origin);
    else
        ShowToast(kTextNoMoreGifts);
}

std::string WaitText(int seconds) {
    // Minutes aren't carried into hours, so 3725 seconds give "62:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace gr
