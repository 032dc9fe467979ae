#pragma once

#include <string>

#include "shell/panels/BasePanel.h"

namespace gr {

class Button;
class Text;

/// The confirm dialog. UIPanelManager::OpenTipPanel shows it.
class UITips : public BasePanel {
public:
    /// Which buttons it has, from left to right.
    enum class TipsType { Ok, SureCancel, CancelSure };
    enum class TipsBtnType { OK, Cancel, Sure };
    BOOST_DESCRIBE_NESTED_ENUM(TipsType, Ok, SureCancel, CancelSure)
    BOOST_DESCRIBE_NESTED_ENUM(TipsBtnType, OK, Cancel, Sure)

    Ref<Text> text_tips;
    Ref<Button> btn_sure;
    Ref<Button> btn_cancle;
    Ref<Button> btn_ok;
    Ref<Button> btn_cancle2;
    Ref<Button> btn_sure2;

    void OnOpenTipsPanel(TipsType ttype, Callback<TipsBtnType> answer, std::string content);

    void OnClickedSure() { Answer(TipsBtnType::Sure); }
    void OnClickedCancel() { Answer(TipsBtnType::Cancel); }
    /// A notice has no answer.
    void OnClickedOk() { ClosePanel(); }

private:
    void Answer(TipsBtnType answer);

    Callback<TipsBtnType> func;
};

}  // namespace gr
