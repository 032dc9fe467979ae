#pragma once

#include "engine/core/Math.h"
#include "engine/ui/layout/Layout.h"

namespace gr {

/// Lines up the shown children, each at its own size, from left to right or from the top down.
class RowLayout : public Layout {
public:
    bool vertical = false;
    float spacing = 0;
    /// Units kept free at both ends.
    float padding = 0;
    /// Where the row stands in the rectangle: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 align{0.5f};
    /// Makes the rectangle as long as the row.
    bool fit = false;

private:
    void Arrange() override;
};

}  // namespace gr
