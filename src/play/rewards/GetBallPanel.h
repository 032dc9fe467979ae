#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace gr {

class Text;

/// A box about balls that come back with time. No screen of the game shows it.
class GetBallPanel : public Component {
public:
    Ref<SceneObject> obj_panel;
    Ref<Text> text_num;
    int ballnum = 0;
    /// When the last ball came back.
    CalendarTime lastball;

    /// Tints every image and text of a button.
    static void SetButtonColor(Color color, const SceneObject& btn);

    void OnClickedOpenPanel() { obj_panel->SetActive(true); }
    void OnClickedClosePanel() { obj_panel->SetActive(false); }
    /// True if the key was used to close the box.
    bool OnBackBtn();
    void OnClickedPlayAD();

    /// Counts down to the next ball.
    Routine UpdateBallTime();

private:
    void OnEnable() override { OnClickedClosePanel(); }
};

}  // namespace gr
