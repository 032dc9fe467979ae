#pragma once

#include "engine/scene/Component.h"

namespace gr {

/// The home screen's sign-in button.
class DailyReward : public Component {
public:
    void OnClickedDailyAward();
};

}  // namespace gr
