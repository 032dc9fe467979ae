/*
 * Shows the player's gold and holds back a change until its coins are on the way. UpdateGoldNum
 * parks a delayed change in LastChangeGold, and the event of a gold flight then lets
 * ShowGoldNumAnim count it up. OnWake also publishes the bar as a static, which the coin effects
 * need as their target.
 */
#include "play/gold/GameGoldPanel.h"

#include "data/player/PlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/helpers/TweenNumber.h"
#include "play/gold/GameGoldBreakEff.h"
#include "play/hud/NewGamePanel.h"
#include "play/rewards/GetMorePanel.h"
#include "shell/feedback/GoldFlyPanel.h"

namespace gr {

DESCRIBE(GameGoldPanel, BasePanel, text_goldnum, text_tempNum, animator_state, LastChangeGold, UpdateGold,
         ResetTransBar, UpdateGoldNum, ShowGoldNumAnim, GoldBarTrans, GoldIconTrans, GoldText);

Vec3 GameGoldPanel::ResetTransBar() {
    const Vec3 rest(30, -47, 0);
    if (GoldBarTrans) GoldBarTrans->SetLocalPosition(rest);
    return rest;
}

void GameGoldPanel::OnWake() {
    GoldBarTrans = GoldIconTrans = object().FindChild("top_left/gold");
    GoldText = text_goldnum;
}

void GameGoldPanel::OnStart() {
    object().Get<Canvas>()->overrideSorting = true;
}

void GameGoldPanel::OnEnable() {
    ListenWhileEnabled(PlayerData::eventUpdateGold, &GameGoldPanel::UpdateGoldNum);
    // The flight's own time is the delay here, while a burst coin reports only when it turns to
    // the bar and so passes 0.
    ListenWhileEnabled(GoldFlyPanel::eventGoldUpdateNum,
                       [this] { ShowGoldNumAnim(GoldFlyPanel::_GoldFlyAtt.flyTimer); });
    ListenWhileEnabled(GameGoldBreakEff::eventUpdateGold, [this] { ShowGoldNumAnim(0); });
    ListenWhileEnabled(NewGamePanel::eventUpdateGameGoldState, &GameGoldPanel::NewGamePanel_eventUpdateGameGoldState);
    ListenWhileEnabled(NewGamePanel::eventUpdateGameGoldImmediately, &GameGoldPanel::ShowImmediately);
    ListenWhileEnabled(GetMorePanel::eventUpdateGameGoldImmediately, &GameGoldPanel::ShowImmediately);
}

void GameGoldPanel::OnOpenPanel(const PanelArgs& /*obj*/) {
    UpdateGold();
}

void GameGoldPanel::UpdateGold() {
    // A count-up that went on would end on gold that the player no longer has.
    tween::Kill(*text_goldnum);
    text_goldnum->SetNumber(PlayerData::instance().GetPlayerGold());
    text_tempNum->text = text_goldnum->text;
}

void GameGoldPanel::UpdateGoldNum(int num, bool isdelay) {
    // A delayed change of 0 is shown at once too, since 0 stands for no change waiting.
    LastChangeGold = isdelay ? num : 0;
    if (LastChangeGold == 0) UpdateGold();
}

void GameGoldPanel::ShowGoldNumAnim(float delay) {
    // Taken and cleared in one step: a burst raises its event once for each coin, and the later
    // ones must find 0 and return.
    const int change = std::exchange(LastChangeGold, 0);
    if (change == 0) return;
    UpdateGold();
    const int gold = PlayerData::instance().GetPlayerGold();
    const float seconds = GoldFlyPanel::GetAnimationTimeForGoldCount(change) + 0.1f;
    // The stored gold already holds the change, so the start is worked out backwards: 150 stored
    // and a change of 50 count from 100 to 150. UpdateGold has put 150 into text_tempNum by then.
    text_goldnum->object().GetOrAdd<TweenNumber>().TweenTo(gold - change, gold, seconds, delay);
}

void GameGoldPanel::NewGamePanel_eventUpdateGameGoldState(bool state) {
    // Asked to be as it is, it must not blink.
    const bool shown = animator_state->state() != "GameGold_Close";
    // Any state but "GameGold_Close" counts as shown, so a request to open after
    // "GameGold_Immediately" plays nothing and just resets the bar.
    if (state != shown) animator_state->Play(state ? "GameGold_Open" : "GameGold_Close");
    if (state) ResetTransBar();
}

void GameGoldPanel::ShowImmediately() {
    animator_state->Play("GameGold_Immediately");
    ResetTransBar();
}

}  // namespace gr
