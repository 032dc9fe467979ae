#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

class Button;
class CircleShaderController;
class Image;
class Text;
struct GuideValue;

/// One step of the tutorial: a dimmed screen on which the thing in question is lit, and a sentence. It is opened with
/// the step's id, and finds what to point at by the name "guidePos_" and that id.
class GuidePanel : public BasePanel {
public:
    /// The game runs on behind a step, so this is never raised.
    static inline Event<bool> eventGamePause;

    /// Stops the touches outside the hole, so that a tap meant for the game does not end the step unread.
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

private:
    DESCRIBED

    void Guide(int guideId);
    void OpenHole(Vec3 uiPoint);
    void SetBackgroundTouchable(bool touchable);
    /// Undoes all that showing the step changed.
    void PutAway();
    void FinishGuide();

    const GuideValue* guideVal = nullptr;
    Ref<SceneObject> obj_clone;
};

}  // namespace gr
