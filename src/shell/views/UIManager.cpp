/*
 * Maps object names to views, and shows or hides a view by activating its object and then calling
 * its hook. Init must have filled the map from UIList before a name can be found. Open and Close
 * share Find, and both end by raising the event, so listeners see the new state.
 */
#include "shell/views/UIManager.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(UIBase, Component);
DESCRIBE(UIManager, Component, UIList, Open, Close, IsOpening, _uis, _openedList);

void UIManager::Init() {
    for (const Ref<UIBase>& view : UIList)
        if (view && !_uis.emplace(view->object().name, view).second)
            Log::Error("Two views are named {}", view->object().name);
}

UIBase* UIManager::Find(std::string_view uiname) const {
    // A registered view that no longer exists is treated like an unknown name.
    if (const auto found = _uis.find(uiname); found != _uis.end() && found->second) return found->second.get();
    Log::Error("Can't find ui with name:{}", uiname);
    return nullptr;
}

void UIManager::Open(std::string_view uiname) {
    UIBase* view = Find(uiname);
    if (!view) return;
    view->object().SetActive(true);
    if (std::ranges::find(_openedList, uiname) == _openedList.end()) {
        view->Init();
        _openedList.emplace_back(uiname);
    }
    view->Open();
    eventShownChanged();
}

void UIManager::Close(std::string_view uiname) {
    UIBase* view = Find(uiname);
    if (!view) return;
    view->object().SetActive(false);
    view->Close();
    eventShownChanged();
}

bool UIManager::IsOpening(std::string_view uiname) const {
    // Asks the map directly instead of Find, so an unknown name counts as closed and logs nothing.
    const auto found = _uis.find(uiname);
    return found != _uis.end() && found->second && found->second->object().activeSelf();
}

bool UIManager::AnyShowingBut(std::string_view uiname) const {
    return std::ranges::any_of(_uis, [&](const auto& entry) {
        return entry.first != uiname && entry.second && entry.second->object().activeSelf();
    });
}

}  // namespace gr
