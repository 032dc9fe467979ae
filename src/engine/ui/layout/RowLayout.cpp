/*
 * Measures the shown children in one pass and places them in a second, since where the first one
 * stands depends on the length of all.
 */
#include "engine/ui/layout/RowLayout.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(RowLayout, Layout, vertical, spacing, padding, align, fit);

void RowLayout::Arrange() {
    const int axis = vertical ? 1 : 0;
    float length = 0;
    int count = 0;
    for (const SceneObject* child : object().children())
        if (TakesPart(*child)) length += child->rect()->size()[axis] + (count++ > 0 ? spacing : 0);
    UiRect& rect = *object().rect();
    if (fit) SetLength(rect, axis, length + 2 * padding);

    // Read after the fitting, which leaves no slack to align: children of 40 and 60 with spacing
    // 10 and padding 5 make it 120 long.
    const Rect area = rect.bounds();
    float along = area.min[axis] + padding + (area.size()[axis] - 2 * padding - length) * align[axis];
    // y points up, so a column starts at its top end and steps down.
    if (vertical) along += length;
    for (SceneObject* child : object().children()) {
        if (!TakesPart(*child)) continue;
        const Vec2 size = child->rect()->size();
        Vec2 corner = area.min + (area.size() - size) * align + Vec2(0, size.y);
        corner[axis] = along;
        PlaceChild(*child, corner);
        along += (size[axis] + spacing) * (vertical ? -1 : 1);
    }
}

}  // namespace gr
