/*
 * Closes the panel by a delayed call.
 */
#include "shell/feedback/UILoadingPanel.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(UILoadingPanel, BasePanel, closetime);

void UILoadingPanel::OnOpenPanel(const PanelArgs& obj) {
    // Text that is not a number gives 0 seconds, not `closetime`.
    CallAfter("ClosePanel", obj.empty() ? closetime : ParseFloat(obj.Text(0)).value_or(0));
}

void UILoadingPanel::OnClosePanel(const PanelArgs& obj) {
    BasePanel::OnClosePanel(obj);
    // A call left pending would cut the next opening short.
    CancelCalls("ClosePanel");
}

}  // namespace gr
