/*
 * Lets three sliders drive the local position and tilt of the object that carries C3CameraControl.
 * Each handler maps its slider from 0..1 to a range, applies it and prints the resulting vector.
 */
#include "stage/camera/C3CameraDataTest.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "stage/camera/C3CameraControl.h"

namespace gr {

DESCRIBE(C3CameraDataTest, Component, obj_test, slider_angle, slider_posZ, slider_posY, text_angle, text_posZ,
         text_posY, OnChangeAngle, OnChangePosZ, OnChangePosY, OnClickedTest);

namespace {

SceneObject& Director() {
    return C3CameraControl::instance().object();
}

std::string VectorText(Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

}  // namespace

void C3CameraDataTest::OnEnable() {
    // The reverse of OnChangeAngle: a tilt of 90 degrees puts the slider at 0.25.
    slider_angle->SetValue(Director().localEulerAngles().x / 360);
}

void C3CameraDataTest::OnChangeAngle() {
    Director().SetLocalEulerAngles({360 * slider_angle->Value(), 0, 0});
    text_angle->text = VectorText(Director().localEulerAngles());
}

void C3CameraDataTest::OnChangePosZ() {
    // The range runs from -10 to 10, with 0 at the middle of the slider. x is reset to 0 and the
    // height is kept.
    Director().SetLocalPosition({0, Director().localPosition().y, -10 + 20 * slider_posZ->Value()});
    text_posZ->text = VectorText(Director().localPosition());
}

void C3CameraDataTest::OnChangePosY() {
    // Starts from the whole position, so x and z survive; the height runs from 0 to 50.
    Vec3 position = Director().localPosition();
    position.y = 50 * slider_posY->Value();
    Director().SetLocalPosition(position);
    text_posY->text = VectorText(position);
}

}  // namespace gr
