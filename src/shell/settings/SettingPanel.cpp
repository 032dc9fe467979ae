/*
 * Raises the pause event on opening and lifts it on closing, and counts the openings made during a
 * level to decide when an ad is due.
 */
#include "shell/settings/SettingPanel.h"

#include "engine/core/reflect/Describe.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageManager.h"
#include "monetization/ads/GameADManager.h"
#include "shell/panels/UIPanelManager.h"

namespace gr {

DESCRIBE(SettingPanel, BasePanel, InGameClickedCount, obj_home, text_versions, OnClickedHome);

void SettingPanel::OnOpenPanel(const PanelArgs&) {
    constexpr int kTextVersion = 57;
    const UIPanelManager& panels = UIPanelManager::instance();
    text_versions->text = fmt::format("{0}:{1}", LanguageManager::GetText(kTextVersion), Device::Facts().appVersion);
    eventGamePause(true);
    // The way home is hidden when the home screen is already open beneath.
    obj_home->SetActive(!panels.PanelIsOpen(PanelName::HomePanel));

    if (!panels.PanelIsOpen(PanelName::NewGamePanel)) return;
    // The count starts at 0, so the first opening makes it 1 and shows no ad, and the second makes
    // it 0 and does.
    InGameClickedCount = (InGameClickedCount + 1) % 2;
    if (InGameClickedCount == 0)
        GameADManager::instance().ShowInterstitialVideoAd(EnumName(InterstitialVideoAdType::setting));
}

void SettingPanel::OnClosePanel(const PanelArgs& obj) {
    BasePanel::OnClosePanel(obj);
    eventGamePause(false);
}

void SettingPanel::OnClickedHome() {
    UIPanelManager::instance().OpenPanel(PanelName::HomePanel);
    ClosePanel();
    eventBackHome();
}

}  // namespace gr
