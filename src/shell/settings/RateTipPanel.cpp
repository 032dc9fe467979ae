/*
 * Looks up the coin on opening, unless the static reference already holds it.
 */
#include "shell/settings/RateTipPanel.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(RateTipPanel, BasePanel, trans_gold, OnClickedMarket);

void RateTipPanel::OnOpenPanel(const PanelArgs&) {
    if (!trans_gold) trans_gold = object().FindChild("Text_tip2/img_gold");
}

}  // namespace gr
