#pragma once

#include "engine/core/Math.h"
#include "engine/ui/layout/Layout.h"

namespace gr {

/// Gives the shown children one size and sets them in rows from the top, with the columns centred in the rectangle.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 3;
    /// Makes the rectangle as high as the rows.
    bool fit = false;
    /// Scales its object down, and adds columns, when the rows would be higher than the rectangle.
    bool shrink = false;

private:
    void Arrange() override;
};

}  // namespace gr
