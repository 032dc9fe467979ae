#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

class Text;

/// The settings. They pause a level while they show, and are its way home.
class SettingPanel : public BasePanel {
public:
    static inline Event<bool> eventGamePause;
    static inline Event<> eventBackHome;
    /// Openings during a level, counted 0, 1, 0...
    static inline int InGameClickedCount = 0;

    Ref<SceneObject> obj_home;
    Ref<Text> text_versions;

    void OnOpenPanel(const PanelArgs& obj) override;
    void OnClosePanel(const PanelArgs& obj) override;
    void OnClickedHome();
};

}  // namespace gr
