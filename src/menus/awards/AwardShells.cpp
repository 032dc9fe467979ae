/*
 * Registers the award screens for reflection and opens OnlineAwardPanel from its button; the other
 * two classes add no behaviour.
 */
#include "menus/awards/AwardShells.h"

#include "engine/core/reflect/Describe.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

DESCRIBE(OnlineAward, Component, OnClickedAward);
DESCRIBE(OnlineAwardPanel, BasePanel);
DESCRIBE(CDKeyPanel, BasePanel, OnClickedCDKEY);

void OnlineAward::OnClickedAward() {
    UIPanelManager::instance().OpenPanel(PanelName::OnlineAwardPanel);
}

}  // namespace gr
