#include "playtest/GameState.h"

#include "data/player/PlayerData.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/views/UIManager.h"

namespace gr {
namespace {

Json OpenPanels() {
    Json names = Json::array();
    for (const Ref<BasePanel>& panel : UIPanelManager::instance().openpanels())
        names.push_back(EnumName(panel->panel_name));
    return names;
}

Json ShownViews() {
    Json names = Json::array();
    if (const UIManager* views = UIManager::Instance())
        for (const Ref<UIBase>& view : views->UIList)
            if (view->object().active()) names.push_back(view->type().name);
    return names;
}

}  // namespace

Json GameState() {
    return {{"panels", OpenPanels()},
            {"views", ShownViews()},
            {"gold", PlayerData::instance().GetPlayerGold()},
            {"beans", PlayerData::instance().Beans},
            {"objects", Scene::Get().objectCount()},
            {"time", std::round(Clock::Now() * 1000) / 1000}};
}

}  // namespace gr
