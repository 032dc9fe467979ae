#pragma once

#include "engine/ui/Sprite.h"

namespace gr {

/// The backgrounds of the withdrawal view's buttons.
namespace WithdrawalSprites {

/// Of a gear or a tier.
inline std::shared_ptr<Sprite> Choice(bool chosen) {
    return Resources::Load<Sprite>(chosen ? "Image/UI/anniu_zi_1" : "Image/UI/anniu_zi_0");
}

inline std::shared_ptr<Sprite> SpentGear() {
    return Resources::Load<Sprite>("Image/UI/anniu_zi_2");
}

/// Of the button that withdraws or exchanges.
inline std::shared_ptr<Sprite> Action(bool enabled) {
    return Resources::Load<Sprite>(enabled ? "Image/UI/anniu_chengse_da" : "Image/UI/anniu_hui_da");
}

}  // namespace WithdrawalSprites

}  // namespace gr
