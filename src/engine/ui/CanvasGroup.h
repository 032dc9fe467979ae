#pragma once

#include "engine/ui/UiElement.h"

namespace gr {

/// Fades a branch of the UI, locks its controls, or lets touches pass through it.
class CanvasGroup : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesTouches = true;

    void Affect(UiState& state) const override;
};

}  // namespace gr
