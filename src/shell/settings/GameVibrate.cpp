/*
 * Keeps the vibration switch in the preferences; each click writes the opposite value and reads it
 * back to redraw the row.
 */
#include "shell/settings/GameVibrate.h"

#include "engine/core/reflect/Describe.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"

namespace gr {

DESCRIBE(GameVibrate, SwitchRow, img_Vibrate, curVibrate, GetVibrateData, OnClickedVibrate);

int GameVibrate::GetVibrateData() {
    const int stored = Preferences::GetInt(key_vibrate, 1);
    // Nothing stored counts as on, and so does a stored 5, which is also reported.
    if (stored == 0 || stored == 1) return stored;
    Preferences::ReportUnusable(key_vibrate, "it is out of range");
    return 1;
}

void GameVibrate::OnClickedVibrate() {
    Preferences::SetInt(key_vibrate, curVibrate == 0 ? 1 : 0);
    Refresh();
}

void GameVibrate::Refresh() {
    curVibrate = GetVibrateData();
    Show(curVibrate > 0, img_Vibrate);
}

}  // namespace gr
