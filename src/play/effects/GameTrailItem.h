#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

class TrailRenderer;

/// One trail of light in the background, moved by the animator on its object.
class GameTrailItem : public Component {
public:
    Ref<TrailRenderer> trailrender;
    /// The game time at which it last closed.
    double closetime = 0;

    void UpdateTrail(Color color, float speed);
    /// It rests for a second between two runs.
    bool CanOpen() const;
    void CloseSelf();

private:
    void OnDisable() override { CloseSelf(); }
};

}  // namespace gr
