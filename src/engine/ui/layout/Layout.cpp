/*
 * Runs the arranging from the inside out, since an outer layout may depend on the sizes that inner
 * ones set. Only a layout whose parent has no running layout starts by itself; Refresh reaches the
 * others from there.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(Layout, Component, Refresh);

void Layout::Refresh() {
    for (const SceneObject* child : object().children())
        if (Layout* inner = TakesPart(*child) ? child->Get<Layout>() : nullptr; inner && inner->enabled())
            inner->Refresh();
    // Arrange implementations use the rectangle without checking for it.
    object().EnsureRect();
    Arrange();
}

void Layout::OnLateUpdate() {
    const Layout* outer = object().parent() ? object().parent()->Get<Layout>() : nullptr;
    if (!outer || !outer->running()) Refresh();
}

void Layout::PlaceChild(SceneObject& child, Vec2 corner) {
    const Rect bounds = child.rect()->bounds();
    const Vec3 position(corner - Vec2(bounds.min.x, bounds.max.y), child.localPosition().z);
    if (position != child.localPosition()) child.SetLocalPosition(position);
}

bool Layout::TakesPart(const SceneObject& child) {
    return child.activeSelf() && child.rect();
}

void Layout::SetLength(UiRect& rect, int axis, float length) {
    Vec2 size = rect.size();
    // The exchange puts the new length in and compares the old one with it, so tiny differences do
    // not set the size again.
    if (std::abs(std::exchange(size[axis], length) - length) > 0.01f) rect.SetSize(size);
}

}  // namespace gr
