#pragma once

#include "shell/settings/SwitchRow.h"

namespace gr {

/// The settings row for vibration.
class GameVibrate : public SwitchRow {
public:
    static constexpr std::string_view key_vibrate = "key_vibrate";

    std::vector<Ref<Image>> img_Vibrate;
    int curVibrate = 1;

    /// 0 is off.
    static int GetVibrateData();

    void OnClickedVibrate();

private:
    void OnStart() override { Refresh(); }
    void Refresh();
};

}  // namespace gr
