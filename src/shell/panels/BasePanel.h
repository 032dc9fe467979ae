#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/panels/PanelArgs.h"
#include "shell/panels/PanelName.h"

namespace gr {

/// The component on the root of every screen's template. UIPanelManager makes a panel once and keeps it.
class BasePanel : public Component {
public:
    /// Set by the template; the manager knows a panel by nothing else.
    PanelName panel_name = PanelName::None;

    /// Asks the manager to close this panel.
    virtual void ClosePanel();
    /// The panel has been shown on top and counts as open. Runs at every opening, also of a panel that is open.
    virtual void OnOpenPanel(const PanelArgs& /*obj*/) {}
    /// The panel no longer counts as open. This hides it.
    virtual void OnClosePanel(const PanelArgs& obj);
    virtual void DestroyPanel();
};

}  // namespace gr
