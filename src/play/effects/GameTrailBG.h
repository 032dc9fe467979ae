#pragma once

#include <vector>

#include "play/effects/GameTrailItem.h"

namespace gr {

/// Sends trails of light across the background, one now and then or all at once.
class GameTrailBG : public Component {
public:
    std::vector<Ref<GameTrailItem>> alltrail;
    /// Seconds between two trails.
    float waittime = 5;
    float break_speed = 3;
    Color color_break{1};
    Color color_nomal = Color(31, 142, 193, 255) / 255.0f;

    /// Starts sending them one by one.
    void Open();
    void OpenOneTrail();
    void OpenAllTrail();

private:
    Routine OpenTrail();
};

}  // namespace gr
