#pragma once

#include "engine/ui/UiElement.h"

namespace gr {

/// Fades and grows or slides a branch of the UI into view each time it is activated. Only its picture moves, so the
/// object's transform stays free for code, tweens and clips.
class EaseIn : public UiElement {
public:
    float seconds = 0.2f;
    float delay = 0;
    float fromScale = 1;
    /// In units.
    Vec2 fromOffset{0};

    void Affect(UiState& state) const override;

protected:
    void OnEnable() override;

private:
    double start_ = 0;
};

}  // namespace gr
