#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Control.h"

namespace gr {

/// A control that is tapped or held. It sinks under the finger: only its picture shrinks, so tweens and clips are free
/// to scale the object.
class Button : public Control {
public:
    BoundEvent<> onClick;
    /// The first finger landed on it.
    BoundEvent<> onPress;
    /// The last finger left it, or the button was hidden while held.
    BoundEvent<> onRelease;
    /// It was tapped while not interactable: a chance to say why.
    BoundEvent<> onRefused;
    float pressedScale = 0.93f;

    bool held() const { return fingers_ > 0; }

    std::vector<std::string> HandlerNames() const override;
    void Affect(UiState& state) const override;
    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnPointerClick(const Touch& touch) override;

protected:
    void OnDisable() override;

private:
    /// 0 at rest, 1 fully pressed.
    float Sunk() const;
    void SetFingers(int fingers);

    int fingers_ = 0;
    float sunkAtChange_ = 0;
    double changeTime_ = 0;
};

}  // namespace gr
