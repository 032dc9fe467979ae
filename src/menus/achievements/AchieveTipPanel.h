#pragma once

#include <deque>
#include <string>

#include "data/tables/AchievementConfig.h"
#include "shell/panels/BasePanel.h"

namespace gr {

class Image;

/// Slides the emblem of each completed achievement in from the right edge and out again, one after the other.
class AchieveTipPanel : public BasePanel {
public:
    Ref<Image> Img_Icon;
    /// Fills once the emblem has arrived.
    Ref<Image> Img_Completed;
    Ref<Image> Img_Lv;
    /// Seconds of a slide, of the fill, and of the stay.
    float timer1 = 0.3f;
    float timer2 = 0.2f;
    float showTimer = 2;
    /// The emblem's anchored x when hidden and when shown.
    float hindPosX = 66;
    float showPosX = -45;
    std::string sound_achieve = "achieve";
    bool showing = false;

    /// Takes the achievement's row.
    void OnOpenPanel(const PanelArgs& obj) override;
    void ShowIcon(const AchievementValue& data);

private:
    DESCRIBED

    void SetIcon();
    void DisappearIcon();

    std::deque<AchievementValue> ShowIconList;
};

}  // namespace gr
