#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

/// Asks for a rating. Its template holds all that it shows.
class RateTipPanel : public BasePanel {
public:
    /// The coin in its second line.
    static inline Ref<SceneObject> trans_gold;

    void OnOpenPanel(const PanelArgs& obj) override;
    /// The GameRate on the same button does the work.
    void OnClickedMarket() {}
};

}  // namespace gr
