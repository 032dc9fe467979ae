#pragma once

#include "engine/scene/Component.h"

namespace gr {

/// The events of the opening vortex's clip.
class C3CreateVortexAnimator : public Component {
public:
    void OpenEffectGrid();
    void OpenCircle();
    /// Ends the vortex and begins play.
    void CloseEffect();
};

}  // namespace gr
