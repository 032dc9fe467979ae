/*
 * Shows and hides a box about returning balls and writes the countdown to the next one.
 */
#include "play/rewards/GetBallPanel.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "shell/feedback/Toast.h"

namespace gr {

DESCRIBE(GetBallPanel, Component, obj_panel, text_num, ballnum, OnClickedOpenPanel, OnClickedClosePanel, OnBackBtn,
         OnClickedPlayAD, UpdateBallTime);

void GetBallPanel::SetButtonColor(Color color, const SceneObject& btn) {
    for (Graphic* graphic : btn.GetAllInChildren<Graphic>()) graphic->color = color;
}

bool GetBallPanel::OnBackBtn() {
    // Read before closing, which would make it false.
    const bool shown = obj_panel->activeSelf();
    OnClickedClosePanel();
    return shown;
}

void GetBallPanel::OnClickedPlayAD() {
    if (!Device::Facts().online) ShowToast(1);
}

Routine GetBallPanel::UpdateBallTime() {
    constexpr int kMostBalls = 3;
    constexpr int kWaitSeconds = 300;
    while (ballnum < kMostBalls) {
        // Worked out afresh from the calendar on each pass, so late wake-ups do not add up. If the
        // last ball came 100 seconds ago, 200 are left and the label reads 03:20.
        const int64_t left =
            kWaitSeconds - std::chrono::floor<std::chrono::seconds>(Clock::Calendar() - lastball).count();
        if (left <= 0) break;
        text_num->text = Format("{0}/{1}\n<size=10>{2:D2}:{3:D2}</size>", ballnum, kMostBalls, left / 60, left % 60);
        co_await Seconds(1);
    }
}

}  // namespace gr
