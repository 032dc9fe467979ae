#include "engine/ui/layout/GridLayout.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(GridLayout, Layout, cellSize, spacing, columns, fit);

void GridLayout::Arrange() {
    const int perRow = std::max(columns, 1);
    const Vec2 pitch = cellSize + spacing;
    UiRect& rect = *object().rect();
    if (fit) {
        const auto count = std::ranges::count_if(object().children(), [](auto* child) { return TakesPart(*child); });
        SetLength(rect, 1, std::max(0.0f, (count + perRow - 1) / perRow * pitch.y - spacing.y));
    }

    const Vec2 first(rect.bounds().center().x - (perRow * pitch.x - spacing.x) / 2, rect.bounds().max.y);
    int index = 0;
    for (SceneObject* child : object().children()) {
        if (!TakesPart(*child)) continue;
        for (int axis : {0, 1}) SetLength(*child->rect(), axis, cellSize[axis]);
        PlaceChild(*child, first + Vec2(index % perRow, -(index / perRow)) * pitch);
        ++index;
    }
}

}  // namespace gr
