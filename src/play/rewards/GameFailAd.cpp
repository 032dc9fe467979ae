/*
 * Switches the revive area between white with a pressable button, and half-grey images and labels
 * on a black background with a button that takes no press.
 */
#include "play/rewards/GameFailAd.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace gr {

DESCRIBE(GameFailAd, Component, img, text, btn_ad, bg, SetState, OnCountDownEnd);

void GameFailAd::SetState(bool state) {
    const Color color = state ? kWhite : Color(0.5f, 0.5f, 0.5f, 1);
    for (const Ref<Image>& image : img) image->color = color;
    for (const Ref<Text>& label : text) label->color = color;
    bg->color = state ? kWhite : Color(0, 0, 0, 1);
    btn_ad->interactable = state;
}

}  // namespace gr
