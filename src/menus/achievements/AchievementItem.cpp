/*
 * Fills one row of the achievement list from its entry and lets the player claim the reward.
 * SetValue keeps a pointer to the entry and draws its texts, progress and state; a click asks the
 * manager to pay, then draws the row again and flies the gold. The emblem drawing is a free
 * function, so it also works without a row.
 */
#include "menus/achievements/AchievementItem.h"

#include "data/AppConst.h"
#include "data/achievements/AchieveManager.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/GoldGift.h"
#include "shell/CommonFunc.h"
#include "shell/feedback/SpriteControl.h"

namespace gr {

namespace {

std::string ProgressText(const AchievementInfo& info, int progress) {
    // Some achievements show no count: those of type PassConstellation, and those whose state has
    // no name in the enum.
    if (info.Data->type == static_cast<int>(AchievementType::PassConstellation) || EnumName(info.IsCompleted).empty())
        return "";
    // An uncompleted entry has only its target in green; otherwise the progress is green too.
    if (info.IsCompleted == AchievementState::Uncompleted)
        return fmt::format("[{0}/<color=#4BED28FF>{1}</color>]", progress, info.Data->param);
    return fmt::format("[<color=#4BED28FF>{0}</color>/<color=#4BED28FF>{1}</color>]", progress, info.Data->param);
}

}  // namespace

void ShowAchievementIcons(const AchievementValue& data, Image& emblem, Image& rank) {
    SpriteControl::ShowIcon(emblem, fmt::format("achieve_icon_{0}", data.type));
    if (CommonFunc::StringIsNull(data.icon))
        rank.object().SetActive(false);
    else
        SpriteControl::ShowIcon(rank, data.icon);
}

DESCRIBE(AchievementItem, Component, img_Icon, img_lv, text_awardNum, text_name, text_describe, text_progress,
         img_progress, obj_unlock, obj_lock, obj_over, obj_light, OnClickedGetReward, datainfo);

void AchievementItem::SetValue(AchievementInfo& info) {
    // The row points to the entry and doesn't copy it, so the entry must outlive its use here. In
    // return, a click sees the current state.
    datainfo = &info;
    const AchievementValue& data = *info.Data;
    for (const Ref<Text>& text : text_awardNum) text->SetNumber(data.reward);

    const bool chinese = AppConst::IsChinese();
    text_name->text = chinese ? data.name_ch : fmt::format("<color=#0EA0F6FF>{0}</color>", data.name_en);
    const std::string& format = chinese ? data.desc_ch : data.desc_en;
    // The text for AllFinished is formatted without the target number.
    text_describe->text =
        data.type == static_cast<int>(AchievementType::AllFinished) ? Format(format) : Format(format, data.param);
    ShowAchievementIcons(data, *img_Icon, *img_lv);

    const int progress = AchieveManager::instance().GetOrAddAchStatistic(data.type).Progress;
    const bool underWay = info.IsCompleted == AchievementState::Uncompleted;
    text_progress->text = ProgressText(info, progress);
    // The divisor is at least 1, so a target of 0 can't divide by zero. Progress 3 of 10 fills
    // 0.3, 15 of 10 is held at 1, and an entry no longer under way is full.
    img_progress->fillAmount = underWay ? Clamp01(static_cast<float>(progress) / std::max(data.param, 1)) : 1;
    // One state is shown at a time: obj_unlock while under way, obj_lock with obj_light when the
    // reward is waiting, and obj_over once it has been taken.
    obj_unlock->SetActive(underWay);
    obj_lock->SetActive(info.IsCompleted == AchievementState::Completed);
    obj_light->SetActive(info.IsCompleted == AchievementState::Completed);
    obj_over->SetActive(info.IsCompleted == AchievementState::GotReward);
}

void AchievementItem::OnClickedGetReward() {
    // Clicks count only while a reward is waiting, so an empty row or a reward already taken does
    // nothing.
    if (!datainfo || datainfo->IsCompleted != AchievementState::Completed) return;
    // Paying can complete another achievement, which sorts the list again and gives this row another entry.
    AchievementInfo* claimed = datainfo;
    AchieveManager::instance().GetAchieveReward(*claimed, {this, [this, claimed] {
                                                               // The row is redrawn from whatever entry it holds by
                                                               // now, while the coins are counted from the claimed
                                                               // one.
                                                               SetValue(*datainfo);
                                                               FlyGoldToCounter(claimed->Data->reward, obj_over);
                                                           }});
}

}  // namespace gr
