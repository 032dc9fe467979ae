#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

namespace gr {

/// A button that flips between on and off.
class Toggle : public Button {
public:
    BoundEvent<bool> onValueChanged;
    /// Shown only while on, and only while off.
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;
    /// Toggles that name the same object are tabs: turning one on turns the others below that object off, and a tap on
    /// the one that is on does nothing.
    Ref<SceneObject> group;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on);

    std::vector<std::string> HandlerNames() const override;
    void OnPointerClick(const Touch& touch) override;

protected:
    void OnEnable() override { ShowState(); }

private:
    DESCRIBED
    void ShowState();

    bool isOn = false;
};

}  // namespace gr
