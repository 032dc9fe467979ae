#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

class BulletEffect;

/// Lets a finger anywhere on the screen turn the previewed model, by one degree to a pixel.
class SkinFingerTouch : public Component {
public:
    Ref<BulletEffect> cur_skin;

    /// Takes the model that the preview showed last.
    void SetValue();

private:
    void OnUpdate() override;
    void OnDisable() override { SetSpinning(true); }
    void SetSpinning(bool spinning);

    /// Where the finger was in the last frame; nothing unless it landed while this was running.
    std::optional<Vec2> startPos;
};

}  // namespace gr
