#pragma once

#include "shell/panels/BasePanel.h"

namespace gr {

class Text;

/// Announces a reward, whose amount is its first argument.
class GetRewardPanel : public BasePanel {
public:
    Ref<Text> text_title;
    Ref<Text> text_content;

    void OnOpenPanel(const PanelArgs& obj) override;
};

}  // namespace gr
