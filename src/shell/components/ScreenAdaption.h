#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

// Components that adapt their object, once, to the shape of the screen.

/// Enlarges its object by as much as the canvas differs from the standard one, so that a picture still covers it.
class UISelfAdaption : public Component {
public:
    static inline const Vec2 Screen_standard{576, 1024};

    void SetScale();

private:
    void OnStart() override { SetScale(); }
};

/// Shrinks its object on a 3:4 tablet.
class ChangeScaleByScreen : public Component {
public:
    float sizerate = 0.8f;

private:
    void OnWake() override;
};

/// Moves its object down, clear of the notch, on a screen more than twice as high as wide.
class FixedHighScreen : public Component {
private:
    void OnStart() override;
};

/// Insets its object on a screen more than twice as wide as high.
class UIPortRange : public Component {
private:
    void OnStart() override;
};

}  // namespace gr
