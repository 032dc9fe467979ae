/*
 * Shows a long row of items with just enough copies of `item` to fill the parent's rectangle.
 * SetCount gives this object the length of all the items, then Refresh works out which are in
 * view, frees the slots of the others and binds the missing ones. A slot with index -1 is free,
 * and its object waits to be reused.
 */
#include "engine/ui/layout/Recycler.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/controls/ScrollView.h"

namespace gr {

DESCRIBE(Recycler, Component, item, spacing, count);
DESCRIBE(RecyclingList, Recycler);
DESCRIBE(RecyclingPages, Recycler);

void Recycler::SetCount(int count) {
    count_ = std::max(count, 0);
    // Freeing every slot makes Refresh show all visible items anew, including those whose index
    // has not changed.
    for (Slot& slot : slots_) slot.index = -1;
    UiRect& rect = object().EnsureRect();
    Vec2 size = rect.size();
    // The last item has no spacing after it, and no items give 0 instead of a negative length.
    size[axis_] = std::max(0.0f, count_ * Pitch() - spacing);
    rect.SetSize(size);
    Refresh();
}

SceneObject* Recycler::Find(int index) const {
    const auto slot = std::ranges::find(slots_, index, &Slot::index);
    return index >= 0 && slot != slots_.end() ? slot->object.get() : nullptr;
}

float Recycler::Pitch() const {
    return item && item->rect() ? item->rect()->size()[axis_] + spacing : 0;
}

void Recycler::Refresh() {
    const SceneObject* view = object().parent();
    if (!view || !view->rect() || Pitch() <= 0) return;

    // How far along the items the view begins and ends.
    const Rect own = object().EnsureRect().bounds(), window = view->rect()->bounds();
    const Vec2 offset = object().localPosition();
    const float begin = axis_ == 0 ? window.min.x - offset.x - own.min.x : own.max.y + offset.y - window.max.y;
    const float end = begin + window.size()[axis_];
    // With a pitch of 50, a view from 75 to 195 gives first 1 and last 3. Partly visible items
    // count at both ends.
    const int first = std::max(0, static_cast<int>(std::floor(begin / Pitch())));
    const int last = std::min(count_, static_cast<int>(std::ceil(end / Pitch()))) - 1;

    // Slots are freed before binding so that items scrolled out supply the copies for those coming
    // in. What is left over is hidden last, so a reused object is not switched off and on.
    for (Slot& slot : slots_)
        if (slot.index < first || slot.index > last) slot.index = -1;
    for (int index = first; index <= last && index < count_; ++index)
        if (!Find(index)) Bind(index);
    for (const Slot& slot : slots_)
        if (slot.index < 0) slot.object->SetActive(false);
}

void Recycler::Bind(int index) {
    auto slot = std::ranges::find(slots_, -1, &Slot::index);
    // A copy is made only when no slot is free, so their number stops growing once the view is
    // filled.
    if (slot == slots_.end()) slot = slots_.insert(slot, {item->Clone(&object())});
    slot->index = index;

    SceneObject& shown = *slot->object;
    const Rect own = object().rect()->bounds(), bounds = shown.rect()->bounds();
    const float along = index * Pitch();
    Vec3 position = shown.localPosition();
    // Lines up the item's left or top edge, wherever its pivot is. At a pitch of 50, index 2
    // starts 100 from the start of the list.
    position[axis_] = axis_ == 0 ? own.min.x + along - bounds.min.x : own.max.y - along - bounds.max.y;
    shown.SetLocalPosition(position);
    shown.SetActive(true);
    Show(shown, index);
}

void RecyclingList::Reset(int count) {
    // The position counts from the bottom, so 1 is the top. Scrolling comes first because SetCount
    // picks the visible items from the position it finds.
    if (auto* view = object().GetInParents<ScrollView>()) view->SetVerticalPosition(1);
    SetCount(count);
}

}  // namespace gr
