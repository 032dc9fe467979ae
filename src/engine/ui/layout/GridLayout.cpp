/*
 * Counts the children that take part, settles how many go in a row, then sizes and places them one
 * by one. The lambdas read `perRow` afresh, so they follow it as shrinking raises it.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(GridLayout, Layout, cellSize, spacing, columns, fit, shrink);

void GridLayout::Arrange() {
    const Vec2 pitch = cellSize + spacing;
    const auto count = std::ranges::count_if(object().children(), [](auto* child) { return TakesPart(*child); });
    const int asked = std::max(columns, 1);
    int perRow = asked;
    const auto height = [&] {
        const auto rows = (count + perRow - 1) / perRow;
        return std::max(0.0f, static_cast<float>(rows) * pitch.y - spacing.y);
    };
    const auto scale = [&] { return static_cast<float>(asked) / perRow; };

    UiRect& rect = *object().rect();
    if (fit) SetLength(rect, 1, height());
    // Each added column also lowers the scale. Take 12 cells of pitch 100, 3 columns and a height
    // of 200: 4 in a row need 300 * 0.75 = 225, 5 need 300 * 0.6 = 180, so 5 it is.
    if (shrink) {
        while (perRow < count && height() * scale() > rect.size().y) ++perRow;
        object().SetLocalScale(Vec3(scale()));
    }

    // Dividing by the scale cancels the object's own, which keeps the first row at the unscaled
    // top edge.
    const Vec2 first(rect.bounds().center().x - (perRow * pitch.x - spacing.x) / 2, rect.bounds().max.y / scale());
    int index = 0;
    for (SceneObject* child : object().children()) {
        if (!TakesPart(*child)) continue;
        for (int axis : {0, 1}) SetLength(*child->rect(), axis, cellSize[axis]);
        PlaceChild(*child, first + Vec2(index % perRow, -(index / perRow)) * pitch);
        ++index;
    }
}

}  // namespace gr
