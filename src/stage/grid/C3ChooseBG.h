#pragma once

#include "engine/scene/Component.h"

namespace gr {

/// Stretches a background once, by how much wider than 9:16 the screen is.
class C3ChooseBG : public Component {
public:
    /// Resizes the object's rectangle instead of scaling it.
    bool is2D = false;
    bool to_x = true, to_y = false, to_z = false;
    /// The factor is at most, and at least, 1.
    bool Max_One = false, Min_One = false;
    /// Off: it shrinks where it would grow.
    bool expand = true;

    void UpdateSize();

private:
    void OnStart() override { UpdateSize(); }
};

}  // namespace gr
