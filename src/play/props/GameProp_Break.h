#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace gr {

class Animator;
class Button;
class Image;
class Text;

/// The skill bar. Breaks fill it, and a full charge buys one of three props: a ball that breaks any arc, a ring
/// replace, or a few seconds of continuous fire, in which balls cost nothing.
class GameProp_Break : public Component {
public:
    static constexpr int MAXPROPCOUNT = 1;

    static inline bool IsContinuous = false;
    /// A ring replace is wanted, from the replace button's place.
    static inline Event<SceneObject*> eventUseProp;
    /// Continuous fire began or ended.
    static inline Event<> UpdateContinuousState;

    /// Its fill is the progress towards a charge, or the time left of continuous fire.
    Ref<Image> img_prop;
    Ref<Text> text_num;
    Ref<Button> btn_oneArc;
    Ref<Button> btn_oneCircle;
    Ref<Animator> animator_handletips;
    /// Shown while it is charged.
    Ref<SceneObject> obj_lightbg;
    std::string sound_ball = "ball_enter";
    /// Seconds of continuous fire.
    float allTime = 3;

    void OnClickedOneArc();
    void OnClickedOneCircle();
    void OnClickedContinuous();

    void OnBreakGlass(int curidx);
    void ClearData();

private:
    DESCRIBED

    void OnEnable() override;
    void OnDisable() override { StopContinuous(); }

    bool Charged() const { return propCount == MAXPROPCOUNT; }
    /// The step about the charge, which shows only while the bar is charged.
    void AskChargedStep();
    /// Also fills or empties the bar.
    void SetPropCount(int count);
    void NewCircleControl_eventUpdateGameState(bool state);
    Routine FireContinuous();
    void StopContinuous();

    int propCount = 0;
};

}  // namespace gr
