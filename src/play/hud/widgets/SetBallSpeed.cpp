/*
 * Adjusts the launcher's speed in steps and shows the result.
 */
#include "play/hud/widgets/SetBallSpeed.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {

DESCRIBE(SetBallSpeed, Component, text_speed, Add, Subtract);

// A step of zero, as at the start, just displays the current speed.
void SetBallSpeed::Change(float by) {
    text_speed->text = FloatText(C3PlayerControl::instance().speed += by);
}

}  // namespace gr
