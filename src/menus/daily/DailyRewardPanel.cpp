/*
 * Pairs the cells with the table's days by position, and redraws them on opening and whenever the
 * sign-in changes.
 */
#include "menus/daily/DailyRewardPanel.h"

#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/reflect/Describe.h"
#include "menus/daily/DailyRewardItem.h"

namespace gr {

DESCRIBE(DailyRewardPanel, BasePanel, AllDailyReward, UpdateShow);

void DailyRewardPanel::OnEnable() {
    ListenWhileEnabled(PlayerData::eventUpdateSign, &DailyRewardPanel::PlayerData_eventUpdateSign);
}

void DailyRewardPanel::UpdateShow() {
    const auto& days = ConfigControl::instance().DailyRewardConf().GetAllValue();
    for (size_t i = 0; i < AllDailyReward.size(); ++i) {
        DailyRewardItem& cell = *AllDailyReward[i];
        cell.object().SetActive(i < days.size());
        if (i >= days.size()) continue;
        // Must come before SetState, which reads the day stored here. The cell keeps its address,
        // so the table row has to outlive it.
        cell.SetValue(days[i]);
        cell.SetState(PlayerData::instance().GetSignDayIdx(), PlayerData::instance().CanGetSign());
    }
}

}  // namespace gr
