#include "engine/core/reflect/Describe.h"
#include "shell/panels/UIPanelManager.h"
#include "standins/sdk/DemoBonusPage.h"

namespace gr {

/// Stands in for the SDK's main class. Only the bridge calls it, by name.
struct DemoZqSdk {
    static std::string bindUserInfo(const std::string& userId) { return userId; }

    static void onEvent(const std::string& eventId, const std::string& jsonData) {
        Log::Info("Analytics: {} {}", eventId, jsonData);
    }

    static void startLocalPage(const std::string& pageName) {
        if (!pageName.ends_with(".DailyBonusActivity")) return Log::Warning("The SDK has no page {}", pageName);
        if (!Scene::Find<DemoBonusPage>())
            Scene::Spawn("Standins/DemoBonusPage", &UIPanelManager::instance().PanelParent());
    }
};

DESCRIBE(DemoZqSdk, void, bindUserInfo, onEvent, startLocalPage);

}  // namespace gr
