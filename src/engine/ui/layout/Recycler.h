#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace gr {

/// The content of a scroll view with many items of one size, of which only those in view have an object. Its parent is
/// the view. It makes its own rectangle as long as all the items.
class Recycler : public Component {
public:
    /// The hidden object that is cloned.
    Ref<SceneObject> item;
    float spacing = 0;

    int count() const { return count_; }
    /// Sets the number of items and has every object in view filled again.
    void SetCount(int count);
    /// The object that shows an item now, or null.
    SceneObject* Find(int index) const;
    /// Follows the scrolling now, not after the frame's updates.
    void Refresh();

protected:
    /// `axis` 0 runs to the right and 1 down.
    explicit Recycler(int axis) : axis_(axis) {}

private:
    struct Slot {
        Ref<SceneObject> object;
        /// -1 when free.
        int index = -1;
    };

    virtual void Show(SceneObject& object, int index) = 0;
    void OnLateUpdate() override { Refresh(); }
    void Bind(int index);
    float Pitch() const;

    int axis_;
    int count_ = 0;
    std::vector<Slot> slots_;
};

/// Rows from the top down. Give its rectangle a pivot and anchors at the top.
class RecyclingList : public Recycler {
public:
    /// Fills a row object with the item of that index.
    Callback<SceneObject&, int> onShowRow;

    RecyclingList() : Recycler(1) {}

    /// SetCount, scrolled back to the top.
    void Reset(int count);

private:
    void Show(SceneObject& object, int index) override { onShowRow(object, index); }
};

/// Pages from left to right. Give its rectangle a pivot and anchors at the left.
class RecyclingPages : public Recycler {
public:
    /// Fills a page object with the page of that index.
    Callback<int, SceneObject&> onShowPage;

    RecyclingPages() : Recycler(0) {}

private:
    void Show(SceneObject& object, int index) override { onShowPage(index, object); }
};

}  // namespace gr
