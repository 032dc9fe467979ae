#pragma once

#include "engine/ui/Graphic.h"

namespace gr {

/// Where star `index` of `count` stands in a field that reaches from -1 to 1 each way: on a path that winds upward,
/// with a shape of its own for each `seed`.
Vec2 ConstellationSpot(int seed, int index, int count);

/// Sets its shown children out as a constellation that fills its rectangle, and joins them with lines.
class Constellation : public Graphic {
public:
    /// The first lines are lit: those that the player has travelled. The others have the graphic's colour.
    Color litColor = kWhite;
    int litLines = 0;
    float lineWidth = 3;

    void Arrange(int seed);
    void Draw(UiBatch& batch) override;
};

}  // namespace gr
