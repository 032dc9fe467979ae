/*
 * Puts the game on screen behind the logo: music first, then the home and gold panels, then the
 * red packet view if a view manager exists.
 */
#include "shell/LogoLoadingPanel.h"

#include "data/player/PlayerData.h"
#include "engine/core/reflect/Describe.h"
#include "framework/SoundManager.h"
#include "monetization/views/overlay/RedpacketMainUI.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/views/UIManager.h"

namespace gr {

DESCRIBE(LogoLoadingPanel, BasePanel, LoadMain);

void LogoLoadingPanel::LoadMain() {
    UIPanelManager& panels = UIPanelManager::instance();
    SoundManager::instance().PlayMusic("Armor");
    panels.OpenPanel(PanelName::HomePanel);
    panels.OpenPanel(PanelName::GameGoldPanel);
    if (UIManager* views = UIManager::Instance()) views->Open(RedpacketMainUI::NAME);
    // Comes last, after the home and gold panels, and needs both answers to be yes.
    if (PlayerData::instance().CanShowDailyReward() && PlayerData::instance().CanGetSign())
        panels.OpenPanel(PanelName::DailyRewardPanel);
}

}  // namespace gr
