/*
 * Shows a gold reward and pays its multiplied form once the video's callback names the same
 * placement. Opening stores the placement, gold and icon, and UpdateDes picks texts and multiplier
 * to match. The two placements differ in what is still owed, so AdCallBack and OnClickedClose
 * treat them differently before closing.
 */
#include "play/rewards/GetMorePanel.h"

#include "data/ConstData.h"
#include "data/player/PlayerData.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageManager.h"
#include "menus/daily/DailyRewardItem.h"
#include "monetization/ads/GameADManager.h"
#include "play/gold/GameGoldPanel.h"
#include "shell/CommonFunc.h"
#include "shell/feedback/SpriteControl.h"

namespace gr {

DESCRIBE(GetMorePanel, BasePanel, trans_goldFly, text_num, img_icon, text_title, text_content, text_double, eventtype,
         goldnum, OnClickedAds, OnClickedClose, AdCallBack);

void GetMorePanel::OnEnable() {
    ListenWhileEnabled(GameADManager::eventAwardVideoCallBack, &GetMorePanel::AdCallBack);
}

void GetMorePanel::OnOpenPanel(const PanelArgs& obj) {
    if (obj.size() > 2) {
        eventtype = obj.Text(0);
        goldnum = ParseInt(obj.Text(1)).value_or(0);
        text_num->SetNumber(goldnum);
        img_icon->sprite = SpriteControl::instance().GetIconByName(obj.Text(2));
    }
    UpdateDes();
    eventUpdateGameGoldImmediately();
}

void GetMorePanel::UpdateDes() {
    const auto describe = [this](int title, int content, int multiplier) {
        text_title->text = LanguageManager::GetText(title);
        text_content->text = LanguageManager::GetText(content);
        text_double->text = fmt::format("X{}", multiplier);
    };
    // A name that matches neither placement leaves the three texts as they were.
    const std::optional<AwardAdType> placement = ParseEnum<AwardAdType>(eventtype);
    if (placement == AwardAdType::signin) describe(161, 163, ConstData::SIGIN_DOUBLE());
    if (placement == AwardAdType::success) describe(160, 162, ConstData::SUCCESS_DOUBLE());
}

void GetMorePanel::OnClickedAds() {
    GameADManager::instance().PlayAwardVideo(eventtype);
}

void GetMorePanel::AdCallBack(const std::string& msg) {
    if (msg != eventtype) return ClosePanel();
    // Nothing of a sign-in reward has been paid yet, so the full multiplier is passed on.
    if (eventtype == EnumName(AwardAdType::signin)) {
        DailyRewardItem::GetSignAward(goldnum, trans_goldFly, ConstData::SIGIN_DOUBLE());
    } else {
        // The reward itself is already in the purse, so one share is taken off: 20 gold at a
        // multiplier of 3 adds 40 more, for 60 in all.
        PlayerData::instance().SetPlayerGold(goldnum * (ConstData::SUCCESS_DOUBLE() - 1), true);
        CommonFunc::ShowFlyGold(goldnum, trans_goldFly, GameGoldPanel::GoldIconTrans, GameGoldPanel::GoldBarTrans,
                                GameGoldPanel::GoldText);
    }
    ClosePanel();
}

void GetMorePanel::OnClickedClose() {
    // Declining the video still claims the sign-in gold once; a "success" reward needs nothing
    // here, having been paid earlier.
    if (eventtype == EnumName(AwardAdType::signin)) DailyRewardItem::GetSignAward(goldnum, trans_goldFly, 1);
    ClosePanel();
}

void GetMorePanel::ClosePanel() {
    BasePanel::ClosePanel();
    eventCloseGetMore();
}

}  // namespace gr
