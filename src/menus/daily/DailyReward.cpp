/*
 * Opens DailyRewardPanel on a click, without checking here whether a day is due.
 */
#include "menus/daily/DailyReward.h"

#include "engine/core/reflect/Describe.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

DESCRIBE(DailyReward, Component, OnClickedDailyAward);

void DailyReward::OnClickedDailyAward() {
    UIPanelManager::instance().OpenPanel(PanelName::DailyRewardPanel);
}

}  // namespace gr
