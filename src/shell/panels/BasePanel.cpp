/*
 * Hands a panel's requests to close or be destroyed to UIPanelManager, which calls back
 * OnClosePanel(), where the root object is switched off.
 */
#include "shell/panels/BasePanel.h"

#include "engine/core/reflect/Describe.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

DESCRIBE(BasePanel, Component, panel_name, ClosePanel, DestroyPanel);

void BasePanel::ClosePanel() {
    UIPanelManager::instance().ClosePanel(panel_name);
}

void BasePanel::OnClosePanel(const PanelArgs&) {
    object().SetActive(false);
}

void BasePanel::DestroyPanel() {
    UIPanelManager::instance().DestroyPanel(*this);
}

}  // namespace gr
