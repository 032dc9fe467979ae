#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

/// Says what the game is, on a card as high as its text needs.
class AboutUsPanel : public BasePanel {
public:
    Ref<SceneObject> trans_bg;
    Ref<SceneObject> trans_content;
    /// Contact lines, if the template has any. They are not shown.
    Ref<SceneObject> obj_qq;
    Ref<SceneObject> obj_wechat;

    void OnOpenPanel(const PanelArgs& obj) override;
    void UpdateBGSize();

private:
    void OnEnable() override { UpdateBGSize(); }
};

}  // namespace gr
