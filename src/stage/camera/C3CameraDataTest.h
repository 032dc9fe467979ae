#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class Slider;
class Text;

/// A developer's three sliders, each from 0 to 1, that move the 3D camera by hand.
class C3CameraDataTest : public Component {
public:
    Ref<SceneObject> obj_test;
    Ref<Slider> slider_angle, slider_posZ, slider_posY;
    Ref<Text> text_angle, text_posZ, text_posY;

    void OnChangeAngle();
    void OnChangePosZ();
    void OnChangePosY();
    void OnClickedTest() { obj_test->SetActive(!obj_test->activeSelf()); }

private:
    void OnEnable() override;
};

}  // namespace gr
