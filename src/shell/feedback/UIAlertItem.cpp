/*
 * Fills in one toast's text, waits, then lifts and tints it before destroying its object.
 */
#include "shell/feedback/UIAlertItem.h"

#include "engine/core/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gr {

namespace {

constexpr float kLeaveSeconds = 0.5f;
constexpr float kRise = 40;

}  // namespace

DESCRIBE(UIAlertItem, Component, text_item, img_bg, color_end, closetime, SetValue, CloseAlert);

void UIAlertItem::SetValue(std::string tips) {
    text_item->text = std::move(tips);
    CallAfter("CloseAlert", closetime);
}

void UIAlertItem::CloseAlert() {
    SceneObject& label = text_item->object();
    // The rise starts from where the label stands: y 10 ends at 50. It lasts as long as the tints,
    // so destroying the object cuts neither short.
    tween::LocalMoveAxis(label, 1, label.localPosition().y + kRise, kLeaveSeconds).OnComplete(this, [this] {
        object().Destroy();
    });
    tween::Tint(*text_item, kWhite, kLeaveSeconds);
    if (img_bg) tween::Tint(*img_bg, color_end, kLeaveSeconds);
}

}  // namespace gr
