/*
 * Turns a text id into words and opens the alert panel with them.
 */
#include "shell/feedback/Toast.h"

#include "framework/text/LanguageManager.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

void ShowToast(int textId) {
    UIPanelManager::instance().OpenPanel(PanelName::Alert, {LanguageManager::GetText(textId)});
}

}  // namespace gr
