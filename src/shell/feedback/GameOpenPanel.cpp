/*
 * Adds a click handler to the button beside it, if there is one: with IsTips set a click only
 * shows a toast, otherwise it opens the panel chosen in `panelname`.
 */
#include "shell/feedback/GameOpenPanel.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "shell/feedback/Toast.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

DESCRIBE(GameOpenPanel, Component, panelname, IsTips, OnClicked);

void GameOpenPanel::OnStart() {
    if (Button* button = object().Get<Button>()) button->onClick.Add(this, &GameOpenPanel::OnClicked);
}

void GameOpenPanel::OnClicked() {
    constexpr int kTextComingSoon = 55;
    if (IsTips)
        ShowToast(kTextComingSoon);
    else
        UIPanelManager::instance().OpenPanel(panelname);
}

}  // namespace gr
