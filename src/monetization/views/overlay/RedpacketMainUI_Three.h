#pragma once

#include <vector>

#include "engine/core/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "monetization/views/overlay/Cooldown.h"

namespace gr {

class RedpacketMainUI_BubbleItem;

/// Waiting for a free slot, for an offer, or for the cooldown.
BOOST_DEFINE_ENUM_CLASS(ECDState, None, Show, CD)

/// Fills the bubble slots, one after each of the SDK's cooldowns.
class RedpacketMainUI_Three : public Component {
public:
    std::vector<Ref<RedpacketMainUI_BubbleItem>> BubbleItems;

    void Init();
    /// Start and stop its clock.
    void Open() { _startTimer = true; }
    void Close() { _startTimer = false; }

    void StartCD();
    void CDComplete() { _cdState = ECDState::Show; }

private:
    DESCRIBED

    void UpdateTimer();
    void ShowItem();
    void OrderAnim();

    ECDState _cdState = ECDState::None;
    bool _startTimer = false;
    /// Seconds: of the cooldown, and spent in it.
    float _cdTime = 0;
    float _cdFactor = 0;
    /// Counts in them.
    Cooldown<float> _cooldown{_cdFactor, _cdTime};
};

}  // namespace gr
