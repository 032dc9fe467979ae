/*
 * Shows the entry of the daily bonus while the SDK has one to offer, and opens the SDK's page on a
 * tap. Init and each change of day ask the SDK and keep the answer in _showBonus, from which
 * ShowItem draws, so reopening the overlay does not ask that again. Init must come before Open,
 * which until then would hide the entry.
 */
#include "monetization/views/overlay/RedpacketMainUI_DailyBonus.h"

#include "data/player/PlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/sdk/SdkParams.h"

namespace gr {
namespace {

constexpr std::string_view kTappedKey = "RedpacketMainUI_DailyBonus";

}  // namespace

DESCRIBE(RedpacketMainUI_DailyBonus, Component, ItemRoot, Animator, Btn_Item, Txt_Num, ShowItem, OnItemClick,
         _hasCompletedGuide, _showBonus);

void RedpacketMainUI_DailyBonus::Init() {
    Btn_Item->onClick.Add(this, &RedpacketMainUI_DailyBonus::OnItemClick);
    _hasCompletedGuide = Preferences::GetInt(kTappedKey) != 0;
    _showBonus = RedpacketSDKManager::Instance().isBonusShow();
    // A bonus taken yesterday, before this run or in it, may be there again today.
    PlayerData::eventDayChange.Add(this, &RedpacketMainUI_DailyBonus::PlayerData_eventDayChange);
}

void RedpacketMainUI_DailyBonus::PlayerData_eventDayChange() {
    _showBonus = RedpacketSDKManager::Instance().isBonusShow();
    ShowItem(_hasCompletedGuide);
}

void RedpacketMainUI_DailyBonus::ShowItem(bool completeGuide) {
    ItemRoot->SetActive(_showBonus);
    if (!_showBonus) return;
    Txt_Num->text = RedpacketSDKManager::Instance().getBonusAmount();
    Animator->Play(completeGuide ? "idle_nohand" : "idle");
}

void RedpacketMainUI_DailyBonus::OnItemClick() {
    // Reads the old flag and sets it in one step: the preference is written and the hand taken
    // away on the first tap only, while later taps go straight to the page.
    if (!std::exchange(_hasCompletedGuide, true)) {
        Preferences::SetInt(kTappedKey, 1);
        Animator->Play("idle_nohand");
    }
    SdkParams::instance().ShowDailyBonusPage();
}

}  // namespace gr
