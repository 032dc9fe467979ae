#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

/// Blocks the screen for as many seconds as its first argument says, or for `closetime`.
class UILoadingPanel : public BasePanel {
public:
    float closetime = 30;

    void OnOpenPanel(const PanelArgs& obj) override;
    void OnClosePanel(const PanelArgs& obj) override;
};

}  // namespace gr
