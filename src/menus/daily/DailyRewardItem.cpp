/*
 * Runs one cell of the sign-in ladder: SetValue ties it to a day, SetState gives it the look of a
 * due, claimed or coming day, and a click claims it. A day with gold either goes to GetMorePanel,
 * when videos are offered, or is paid at once through GetSignAward, which is static and so needs
 * no cell.
 */
#include "menus/daily/DailyRewardItem.h"

#include "data/player/PlayerData.h"
#include "data/tables/DailyRewardConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Saturate.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/text/LanguageManager.h"
#include "menus/GoldGift.h"
#include "monetization/ads/GameADManager.h"
#include "shell/feedback/SpriteControl.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

DESCRIBE(DailyRewardItem, Component, SetState, OnClickedChoose, GetSignAward, rewardData, text_title, text_gold,
         text_des, obj_gold, img_icon, obj_light, obj_true);

void DailyRewardItem::SetValue(const DailyRewardValue& value) {
    // Only the first call finds nothing stored and goes on. The panel calls this at each refresh,
    // and without the early return each one would add another click handler.
    if (std::exchange(rewardData, &value)) return;
    const SceneObject& cell = object();
    text_title = cell.FindChild("bg/bg_title/Text_Day")->Get<Text>();
    text_gold = cell.FindChild("img_gold/Text_goldnum")->Get<Text>();
    text_des = cell.FindChild("Text_des")->Get<Text>();
    obj_gold = cell.FindChild("img_gold");
    img_icon = cell.FindChild("img_icon")->Get<Image>();
    tip_icon = img_icon->object().Get<Animator>();
    obj_light = cell.FindChild("bg_light");
    obj_true = cell.FindChild("finish");

    text_title->text = LanguageManager::GetText(value.DailyName);
    for (const ItemValue& item : value.allItem()) {
        const bool isGold = item.type == ItemValue::kGold;
        // Items of other kinds leave the look alone. If a day holds both gold and a skin, the
        // later one decides it.
        if (!isGold && item.type != ItemValue::kSkin) continue;
        obj_gold->SetActive(isGold);
        if (isGold) text_gold->SetNumber(item.value);
        text_des->SetEnabled(!isGold);
    }
    obj_light->Get<Button>()->onClick.Add(this, &DailyRewardItem::OnClickedChoose);
    SpriteControl::ShowIcon(*img_icon, value.Icon);
}

void DailyRewardItem::SetState(int curidx, bool today) {
    const bool due = rewardData->ID == curidx && today;
    // With curidx 3 and today true, day 3 is due, days 1 and 2 are claimed and day 4 is neither.
    // With today false, day 3 counts as claimed too.
    const bool claimed = rewardData->ID <= curidx && !due;
    obj_light->SetActive(due);
    obj_true->SetActive(claimed);
    img_icon->color = claimed ? Color(0.5f, 0.5f, 0.5f, 1) : kWhite;
    tip_icon->Play(due ? "awardtip_shake" : "awardtip_idle");
}

void DailyRewardItem::OnClickedChoose() {
    PlayerData& player = PlayerData::instance();
    // The clock may have been set back since the day was lit.
    if (!rewardData || !player.CanGetSign()) return;
    int gold = 0;
    for (const ItemValue& item : rewardData->allItem()) {
        if (item.type == ItemValue::kGold) gold = item.value;
        if (item.type == ItemValue::kSkin) player.FreeAddBullet(item.value);
    }

    // A day without gold has nothing to multiply, so it is just marked as claimed.
    if (gold <= 0)
        player.ReceiveAward();
    else if (GameADManager::VideosOffered())
        UIPanelManager::instance().OpenPanel(PanelName::GetMorePanel,
                                             {EnumName(AwardAdType::signin), gold, rewardData->Icon});
    else
        GetSignAward(gold, img_icon->object(), 1);
}

void DailyRewardItem::GetSignAward(int goldnum, Ref<SceneObject> trans_goldFly, int doublenum) {
    // The claim comes first and decides: if it fails, no gold is paid.
    if (!PlayerData::instance().ReceiveAward()) return;
    // Multiplied in 64 bits, as 2000000000 times 2 does not fit in an int.
    const int gold = Saturated(int64_t{goldnum} * doublenum);
    PlayerData::instance().SetPlayerGold(gold, true);
    FlyGoldToCounter(gold, trans_goldFly);
}

}  // namespace gr
