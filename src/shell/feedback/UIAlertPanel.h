#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

/// Shows its first argument as a toast. Every toast is a clone of `obj_item`; the panel is never closed.
class UIAlertPanel : public BasePanel {
public:
    Ref<SceneObject> obj_item;

    void OnOpenPanel(const PanelArgs& obj) override;
};

}  // namespace gr
