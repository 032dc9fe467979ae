#include "shell/feedback/Toast.h"

#include "framework/LanguageManager.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

void ShowToast(int textId) {
    UIPanelManager::instance().OpenPanel(PanelName::Alert, {LanguageManager::instance().GetTextById(textId)});
}

}  // namespace gr
