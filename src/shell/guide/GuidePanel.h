#pragma once

#include "engine/ui/Touch.h"
#include "shell/panels/BasePanel.h"

namespace gr {

class Button;
class CircleShaderController;
class Image;
class Text;
struct GuideValue;

/// One step of the tutorial: a dimmed screen on which the thing in question is lit, and a sentence. It is opened with
/// the step's id, and finds what to point at by the name "guidePos_" and that id.
///
/// A step takes no press for its first 0.4 s, on its button, its lit control or the game beneath: the next step opens
/// in the frame in which the last one ends, and a second tap of a double tap, or a quick tap meant for the game, would
/// end it unread. It goes, not done, as soon as what it says is no longer so.
class GuidePanel : public BasePanel, public PressHandler {
public:
    /// The game runs on behind a step, so this is never raised.
    static inline Event<bool> eventGamePause;

    /// Stops the touches outside the hole, so that a tap meant for the game does not end the step unread. Only the step
    /// of the first shot ends by a tap on it, and fires.
    Ref<Image> img_bg;
    Ref<Text> text_des;
    Ref<CircleShaderController> circleShader;
    /// Moved over the target; the hole surrounds it.
    Ref<SceneObject> Rtrans_guidePos;
    /// The finger that shows how to hold the fire button.
    Ref<SceneObject> guide_put;
    Ref<Button> btn_close;

    void OnOpenPanel(const PanelArgs& obj) override;
    void OnClosePanel(const PanelArgs& obj) override;
    void OnClickedClose() { FinishGuide(); }
    /// 0 when no step shows.
    int GetCurGuideIdx() const;
    /// Whether the step has shown long enough to take a press.
    bool Ready() const;

    /// A touch on the background or the sentence.
    void OnPointerDown(const Touch& touch) override;

private:
    DESCRIBED

    void OnUpdate() override;
    void Guide(int guideId);
    /// Inside the hole only the controls of `lit`, when given, take a touch.
    void OpenHole(Vec3 uiPoint, const SceneObject* lit = nullptr);
    /// Undoes all that showing the step changed.
    void PutAway();
    void FinishGuide();

    const GuideValue* guideVal = nullptr;
    Ref<SceneObject> obj_clone;
};

}  // namespace gr
