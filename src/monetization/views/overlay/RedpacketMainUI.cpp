/*
 * Runs the overlay with the bean balance, the red point and the buttons that lead to offers and
 * withdrawal. It passes Init, Open and Close on to its parts and follows the player data through
 * events while open. FlyPrepare freezes the balance text, so that a reward does not show before
 * its packet has flown. PlayFlyRedpacket ends the freeze with a count up to the new balance,
 * AbandonClaim with a plain redraw.
 */
#include "monetization/views/overlay/RedpacketMainUI.h"

#include "data/player/PlayerData.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/Const.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/views/RedpacketADUI.h"
#include "monetization/views/RedpacketLimitedTimeUI.h"
#include "monetization/views/overlay/RedpacketMainUI_AirdropControl.h"
#include "monetization/views/overlay/RedpacketMainUI_DailyBonus.h"
#include "monetization/views/overlay/RedpacketMainUI_LimitTime.h"
#include "monetization/views/overlay/RedpacketMainUI_Three.h"
#include "monetization/views/withdrawal/RedpacketWithdrawalUI.h"
#include "shell/views/UIManager.h"

namespace gr {

DESCRIBE(RedpacketMainUI, UIBase, AirdropControl, LimitTime, BubbleThree, DailyBonus, ObjRedPoint, TextBeans,
         BtnRedpacket2Yuan, BtnRedpacketWithdrawal, BtnRedLucky, Fly_Redpacket, Fly_From, Fly_To, Fly_Time, FlyPrepare,
         curBeans, FlyRedpacket, UpdateBeans, UpdateRedPoint, BtnEvt_RedLucky, Redpacket2Yuan, RedpacketWithdrawal,
         PlayFlyRedpacket, FlyToTrans);

void RedpacketMainUI::Init() {
    BtnRedLucky->onClick.Add(this, &RedpacketMainUI::BtnEvt_RedLucky);
    BtnRedpacket2Yuan->onClick.Add(this, &RedpacketMainUI::Redpacket2Yuan);
    BtnRedpacketWithdrawal->onClick.Add(this, &RedpacketMainUI::RedpacketWithdrawal);
    AirdropControl->Init();
    LimitTime->Init();
    BubbleThree->Init();
    DailyBonus->Init();
    FlyPrepare = false;
    FlyAction = {this, &RedpacketMainUI::PlayFlyRedpacket};
    // AbandonClaim is static and has no view at hand; this action is how it reaches the one on
    // screen.
    RedrawAction = {this, &RedpacketMainUI::ShowBalance};
    FlyToTrans = Fly_To;
}

void RedpacketMainUI::Open() {
    PlayerData::instance().OnBeansChange.Add(this, &RedpacketMainUI::UpdateBeans);
    PlayerData::instance().OnRedpackedPointChange.Add(this, &RedpacketMainUI::UpdateRedPoint);
    AirdropControl->Open();
    LimitTime->Open();
    BubbleThree->Open();
    DailyBonus->Open();
    // The events report only later changes, so the present values are fetched once here.
    UpdateBeans(PlayerData::instance().Beans);
    UpdateRedPoint(PlayerData::instance().RedpackedPointState);
}

void RedpacketMainUI::Close() {
    PlayerData::instance().OnBeansChange.Remove(this, &RedpacketMainUI::UpdateBeans);
    PlayerData::instance().OnRedpackedPointChange.Remove(this, &RedpacketMainUI::UpdateRedPoint);
    AirdropControl->Close();
    LimitTime->Close();
    BubbleThree->Close();
}

void RedpacketMainUI::UpdateBeans(int count) {
    // The change is not stored, so whatever ends the freeze has to read the balance from
    // PlayerData again.
    if (FlyPrepare) return;
    curBeans = count;
    TextBeans->SetNumber(count);
}

void RedpacketMainUI::UpdateRedPoint(bool state) {
    ObjRedPoint->SetActive(state);
}

void RedpacketMainUI::BtnEvt_RedLucky() {
    RedpacketADUI::OpenRedpacketADUI(
        RedpacketSDKManager::Instance().getRedPacketRewardConfig(Const::RedpacketConst::REWARD_ID_LUCKY));
}

void RedpacketMainUI::Redpacket2Yuan() {
    UIManager::Instance()->Open(RedpacketLimitedTimeUI::NAME);
}

void RedpacketMainUI::RedpacketWithdrawal() {
    UIManager::Instance()->Open(RedpacketWithdrawalUI::NAME);
}

void RedpacketMainUI::AbandonClaim() {
    // Redraws only if a freeze was on, so a refusal followed by closing the popup does no harm.
    if (std::exchange(FlyPrepare, false)) RedrawAction();
}

void RedpacketMainUI::PlayFlyRedpacket() {
    constexpr float kShrinkSeconds = 0.2f;
    // A flight still under way would pull the packet along its old path while the new one starts.
    tween::Kill(*Fly_Redpacket);
    Fly_Redpacket->SetPosition(Fly_From->position());
    Fly_Redpacket->SetLocalScale(Vec3(1));
    tween::Move(*Fly_Redpacket, Fly_To->position(), Fly_Time);
    tween::LocalScale(*Fly_Redpacket, Vec3(0), kShrinkSeconds).Ease(Ease::InBack).Delay(Fly_Time);
    // The steps follow one another: with a Fly_Time of 1, the packet moves until 1 s, shrinks
    // until 1.2 s, and the beans count until 1.7 s.
    BeansTweenTo(PlayerData::instance().Beans, 0.5f, Fly_Time + kShrinkSeconds);
    FlyPrepare = false;
}

void RedpacketMainUI::BeansTweenTo(int tonumber, float duration, float delay) {
    // Counts from the number on screen, or from 0 if the text is no number. From 100 to 150 it
    // takes the given duration; if the balance has become 160 meanwhile, ShowBalance ends on 160.
    const int shown = ParseInt(TextBeans->text).value_or(0);
    tween::Count(*this, shown, tonumber, duration, [this](int beans) { TextBeans->SetNumber(beans); })
        .Delay(delay)
        .OnComplete(this, &RedpacketMainUI::ShowBalance);
}

void RedpacketMainUI::ShowBalance() {
    curBeans = PlayerData::instance().Beans;
    TextBeans->SetNumber(curBeans);
}

}  // namespace gr
