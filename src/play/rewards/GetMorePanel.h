#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

class Image;
class Text;

/// Offers to multiply a gold reward for a video: a gold centre's, which has been paid already ("success"), or a sign-in
/// day's, which is claimed when the panel closes ("signin").
class GetMorePanel : public BasePanel {
public:
    /// The panel opened, and the gold counter must show.
    static inline Event<> eventUpdateGameGoldImmediately;
    static inline Event<> eventCloseGetMore;

    /// Where the gold flies from.
    Ref<SceneObject> trans_goldFly;
    Ref<Text> text_num;
    Ref<Image> img_icon;
    Ref<Text> text_title;
    Ref<Text> text_content;
    Ref<Text> text_double;
    /// The placement's name.
    std::string eventtype;
    int goldnum = 0;

    /// Takes the placement's name, the gold and the icon's name; without them the last ones hold.
    void OnOpenPanel(const PanelArgs& obj) override;
    void ClosePanel() override;

    void OnClickedAds();
    void OnClickedClose();
    void AdCallBack(const std::string& msg);

private:
    void OnEnable() override;
    void UpdateDes();
};

}  // namespace gr
