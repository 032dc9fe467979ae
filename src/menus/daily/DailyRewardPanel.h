#pragma once

#include <vector>

#include "shell/panels/BasePanel.h"

namespace gr {

class DailyRewardItem;

/// The ladder of sign-in days.
class DailyRewardPanel : public BasePanel {
public:
    /// In the order of the days.
    std::vector<Ref<DailyRewardItem>> AllDailyReward;

    void OnOpenPanel(const PanelArgs&) override { UpdateShow(); }
    void UpdateShow();

private:
    void OnEnable() override;
    void PlayerData_eventUpdateSign() { UpdateShow(); }
};

}  // namespace gr
