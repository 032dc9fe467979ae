/*
 * Keeps two lists: allpanels holds the panels created so far, and openpanels_ those that count as
 * open, with the top one last. Opening a panel finds or creates it, enters it in the open list and
 * then runs its hook; closing takes it off the list before the hook. Hooks that ask PanelIsOpen()
 * therefore see the new state.
 */
#include "shell/panels/UIPanelManager.h"

#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/render/Camera.h"
#include "framework/PathE.h"

namespace gr {
namespace {

BasePanel* FindNamed(const std::vector<Ref<BasePanel>>& panels, PanelName pname) {
    for (const Ref<BasePanel>& panel : panels)
        if (panel && panel->panel_name == pname) return panel.get();
    return nullptr;
}

void ResetPlacement(SceneObject& root) {
    root.ResetLocalTransform();
    if (UiRect* rect = root.rect()) {
        rect->SetSizeDelta(Vec2(0));
        rect->SetAnchoredPosition(Vec2(0));
    }
}

}  // namespace

DESCRIBE(UIPanelManager, Component, OpenPanel, ClosePanel, BackPanel, ChangePanel, PanelIsOpen, GetPanel, OpenTipPanel,
         allpanels, openpanels);

SceneObject& UIPanelManager::PanelParent() {
    // Looked up again whenever the reference is empty, and created if the scene has no such
    // object.
    if (!_panelparent) _panelparent = Scene::Find("PanelParent");
    if (!_panelparent) _panelparent = Scene::Create("PanelParent");
    return *_panelparent;
}

Camera& UIPanelManager::camera2d() {
    if (!_camera2d) {
        SceneObject* holder = PanelParent().FindChild("Camera2d");
        if (!holder) Log::Error("PanelParent has no child Camera2d");
        _camera2d = (holder ? *holder : Scene::Create("Camera2d", &PanelParent())).GetOrAdd<Camera>();
    }
    return *_camera2d;
}

void UIPanelManager::OpenPanel(PanelName pname, const PanelArgs& obj) {
    BasePanel* panel = FindOrCreate(pname);
    if (!panel) return;
    // Removing the panel before appending it avoids a duplicate and moves an open one to the top:
    // opening A in [A, B, C] gives [B, C, A].
    std::erase(openpanels_, panel);
    openpanels_.emplace_back(panel);
    Open(*panel, obj);
}

void UIPanelManager::ClosePanel(PanelName pname, const PanelArgs& obj) {
    BasePanel* panel = FindNamed(allpanels, pname);
    if (!panel) return Log::Info("没有找到面板 = {}", EnumName(pname));
    std::erase(openpanels_, panel);
    Close(*panel, obj);
}

void UIPanelManager::OpenTipPanel(UITips::TipsType ttype, Callback<UITips::TipsBtnType> func, std::string content) {
    if (!FindNamed(allpanels, PanelName::Tips)) Log::Info("没有找到面板 = {}", EnumName(PanelName::Tips));
    // Null if the template cannot be used or its panel is not a UITips.
    auto* dialog = dynamic_cast<UITips*>(FindOrCreate(PanelName::Tips));
    if (!dialog) return;
    Open(*dialog, {});
    dialog->OnOpenTipsPanel(ttype, std::move(func), std::move(content));
}

void UIPanelManager::BackPanel(const PanelArgs& obj) {
    if (openpanels_.size() < 2) return;
    const PanelName top = openpanels_.back()->panel_name;
    // The panel beneath is shown before the top one leaves the list, since its place is counted
    // from the end. From [A, B], A is opened with no arguments, then B is closed, and [A] remains.
    Open(*openpanels_.end()[-2], {});
    ClosePanel(top, obj);
}

void UIPanelManager::ChangePanel(PanelName pname, const PanelArgs& obj) {
    // Only the hook runs, so the old panel stays listed: [A] becomes [A, B], and BackPanel() can
    // return to A.
    if (!openpanels_.empty()) Close(*openpanels_.back());
    OpenPanel(pname, obj);
}

void UIPanelManager::DestroyPanel(BasePanel& panel) {
    // Both lists drop the panel before its object goes, so the next opening creates a new one.
    std::erase(allpanels, &panel);
    std::erase(openpanels_, &panel);
    panel.object().Destroy();
}

BasePanel* UIPanelManager::GetPanel(PanelName pname) const {
    return FindNamed(openpanels_, pname);
}

BasePanel* UIPanelManager::FindOrCreate(PanelName pname) {
    if (BasePanel* panel = FindNamed(allpanels, pname)) return panel;

    SceneObject* root = Scene::Spawn(PathE::toPrefabPath(EnumName(pname)), &PanelParent());
    if (!root) return nullptr;
    ResetPlacement(*root);
    if (BasePanel* panel = root->Get<BasePanel>()) {
        AddPanel(*panel);
    } else {
        Log::Error("The template of {} has no panel on its root", EnumName(pname));
        root->DestroyNow();
    }
    // Searched by name once more, so a template whose panel_name differs from the one asked for
    // yields null.
    return FindNamed(allpanels, pname);
}

void UIPanelManager::AddPanel(BasePanel& panel) {
    if (std::ranges::count(allpanels, Ref(panel))) return Log::Info("重复的panel = {}", EnumName(panel.panel_name));
    allpanels.emplace_back(panel);
}

void UIPanelManager::Open(BasePanel& panel, const PanelArgs& obj) {
    ResetPlacement(panel.object());
    panel.object().MakeLastSibling();
    // The object is active before the hook runs, so the hook can have the last word on what shows.
    panel.object().SetActive(true);
    panel.OnOpenPanel(obj);
}

}  // namespace gr
