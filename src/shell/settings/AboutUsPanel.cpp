/*
 * Fits the card to its text when enabled and again 0.1 s after opening, to take in a text height
 * that settles late.
 */
#include "shell/settings/AboutUsPanel.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(AboutUsPanel, BasePanel, trans_bg, trans_content, obj_qq, obj_wechat, UpdateBGSize);

void AboutUsPanel::OnOpenPanel(const PanelArgs&) {
    for (const Ref<SceneObject>& contact : {obj_qq, obj_wechat})
        if (contact) contact->SetActive(false);
    CallAfter("UpdateBGSize", 0.1f);
}

void AboutUsPanel::UpdateBGSize() {
    constexpr float kAroundContent = 230;
    UiRect& card = *trans_bg->rect();
    // Content 500 high gives a card 730 high; the width stays.
    card.SetSize({card.size().x, trans_content->rect()->size().y + kAroundContent});
}

}  // namespace gr
