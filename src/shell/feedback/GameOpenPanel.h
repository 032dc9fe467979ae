#pragma once

#include "engine/scene/Component.h"
#include "shell/panels/PanelName.h"

namespace gr {

/// Makes the button beside it open a panel, or say that there is nothing to open yet.
class GameOpenPanel : public Component {
public:
    PanelName panelname = PanelName::None;
    bool IsTips = false;

    void OnClicked();

private:
    void OnStart() override;
};

}  // namespace gr
