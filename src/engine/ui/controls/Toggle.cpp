/*
 * Keeps the on state, the two looks and the rest of the group in step. A tap goes through SetOn
 * and then raises `onClick`, while SetOn called from code raises only `onValueChanged`.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(Toggle, Button, isOn, onValueChanged, onLook, offLook, group, SetOn);

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    ShowState();
    // Turning another toggle off skips this block there, so the calls do not go round in circles.
    // The others raise their events before this one does.
    if (on && group)
        for (Toggle* other : group->GetAllInChildren<Toggle>(Search::All))
            if (other != this && other->group == group) other->SetOn(false);
    onValueChanged(on);
}

std::vector<std::string> Toggle::HandlerNames() const {
    std::vector<std::string> names = onValueChanged.HandlerNames();
    std::ranges::move(Button::HandlerNames(), std::back_inserter(names));
    return names;
}

void Toggle::OnPointerClick(const Touch&) {
    // In a group a tap cannot leave every tab off, though SetOn(false) from code still can.
    if (!Usable() || (isOn && group)) return;
    SetOn(!isOn);
    onClick();
}

void Toggle::ShowState() {
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
}

}  // namespace gr
