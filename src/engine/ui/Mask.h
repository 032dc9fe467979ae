#pragma once

#include "engine/ui/UiElement.h"

namespace gr {

/// Cuts the graphics below it, and their touch areas, to its rectangle.
class Mask : public UiElement {
public:
    /// What this mask and those above it leave visible, in the world's x-y plane. Its minimum exceeds its maximum when
    /// that is nothing.
    Rect ClipRect() const;

    void Affect(UiState& state) const override;
};

}  // namespace gr
