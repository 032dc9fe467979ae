/*
 * Draws a switch row's state: white images and the "on" object, or tinted images and the "off"
 * object.
 */
#include "shell/settings/SwitchRow.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"

namespace gr {

DESCRIBE(SwitchRow, Component, color_grey, obj_on, obj_off);

void SwitchRow::Show(bool on, const std::vector<Ref<Image>>& images) {
    for (const Ref<Image>& image : images) image->color = on ? kWhite : color_grey;
    obj_on->SetActive(on);
    obj_off->SetActive(!on);
}

}  // namespace gr
