#pragma once

#include <vector>

#include "framework/singleton/SingletonMono.h"
#include "shell/feedback/UITips.h"
#include "shell/panels/BasePanel.h"

namespace gr {

class Camera;

/// Creates, opens and closes the panels, as children of the scene object "PanelParent".
class UIPanelManager : public SingletonMono<UIPanelManager> {
public:
    SceneObject& PanelParent();
    /// The UI camera.
    Camera& camera2d();

    /// Creates the panel if need be and shows it on top, also when it is open already.
    void OpenPanel(PanelName pname, const PanelArgs& obj = {});
    void ClosePanel(PanelName pname, const PanelArgs& obj = {});
    /// Runs the panel's close hook and nothing else.
    static void Close(BasePanel& temppanel, const PanelArgs& obj = {}) { temppanel.OnClosePanel(obj); }
    /// Shows the confirm dialog, which never counts as open.
    void OpenTipPanel(UITips::TipsType ttype, Callback<UITips::TipsBtnType> func, std::string content);
    /// Closes the panel on top and shows the one beneath it again.
    void BackPanel(const PanelArgs& obj = {});
    /// Hides the panel on top, which still counts as open, and opens another.
    void ChangePanel(PanelName pname, const PanelArgs& obj = {});
    void DestroyPanel(BasePanel& panel);

    /// Null unless the panel is open.
    BasePanel* GetPanel(PanelName pname) const;
    bool PanelIsOpen(PanelName pname) const { return GetPanel(pname) != nullptr; }
    /// The panel opened most recently is the last.
    const std::vector<Ref<BasePanel>>& openpanels() const { return openpanels_; }

private:
    DESCRIBED

    BasePanel* FindOrCreate(PanelName pname);
    void AddPanel(BasePanel& panel);
    /// Shows a panel without entering it in the open list.
    static void Open(BasePanel& panel, const PanelArgs& obj);

    std::vector<Ref<BasePanel>> allpanels;
    std::vector<Ref<BasePanel>> openpanels_;
    Ref<SceneObject> _panelparent;
    Ref<Camera> _camera2d;
};

}  // namespace gr
