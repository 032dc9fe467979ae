#pragma once

#include "engine/scene/Component.h"

namespace gr {

/// The lights along a stage's path, which can be faded out.
class C3EffectPath : public Component {
public:
    /// Fades the particles' start colour over a second, then hides the object.
    void CloseParticle();

private:
    void OnEnable() override { SetAlpha(1); }
    Routine ChangeColor();
    void SetAlpha(float alpha);
};

}  // namespace gr
