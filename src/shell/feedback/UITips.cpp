/*
 * Sets the dialog's buttons, text and callback, then hands a sure or cancel press to that callback
 * and closes.
 */
#include "shell/feedback/UITips.h"

#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace gr {

DESCRIBE(UITips, BasePanel, text_tips, btn_sure, btn_cancle, btn_ok, btn_cancle2, btn_sure2, OnClickedSure,
         OnClickedCancel, OnClickedOk, OnOpenTipsPanel);

void UITips::OnOpenTipsPanel(TipsType ttype, Callback<TipsBtnType> answer, std::string content) {
    // A value outside the enum has no name and leaves the buttons as they were.
    if (!EnumName(ttype).empty()) {
        btn_ok->object().SetActive(ttype == TipsType::Ok);
        for (const auto& button : {btn_sure, btn_cancle}) button->object().SetActive(ttype == TipsType::SureCancel);
        for (const auto& button : {btn_cancle2, btn_sure2}) button->object().SetActive(ttype == TipsType::CancelSure);
    }
    text_tips->text = std::move(content);
    func = std::move(answer);
}

void UITips::Answer(TipsBtnType answer) {
    // The callback runs first, while the dialog is still open.
    func(answer);
    ClosePanel();
}

}  // namespace gr
