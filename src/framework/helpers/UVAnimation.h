#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

class Renderer;

/// Tints and tiles the main texture of its object's renderer, and slides it round and round.
class UVAnimation : public Component {
public:
    /// Follow game time rather than real time.
    bool pauseTimer = false;
    Vec2 uvDefaultTiling{1};
    Vec2 uvDefaultOffset;
    /// Texture widths and heights a second.
    Vec2 uvOffsetSpeed;
    Color matDefaultColor = kWhite;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Show(Vec2 offset);

    Ref<Renderer> _renderer;
    Vec2 m_offset;
    double lastRealTime_ = 0;
};

}  // namespace gr
