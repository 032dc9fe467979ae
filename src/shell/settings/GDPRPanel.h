#pragma once

#include <string>

#include "shell/panels/BasePanel.h"

namespace gr {

class Text;

/// The privacy notice, from the files Text/Privacy_Chinese and Text/Privacy_English.
class GDPRPanel : public BasePanel {
public:
    /// Where questions about privacy go. It takes the place of "{0}" in the notice.
    std::string contactAddress;
    Ref<Text> Text_content;
    std::string chinese;
    std::string english;

    void ShowCN() { Show(chinese, true); }
    void ShowEN() { Show(english, false); }
    void OnClickedYes();
    void OnClickedNo() { OnClickedYes(); }

private:
    void OnWake() override;
    void OnStart() override;
    void Show(const std::string& notice, bool alignByGeometry);
};

}  // namespace gr
