#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Touch.h"

namespace gr {

class ScrollView;

/// Snaps the scroll view beside it to pages as wide as itself, one for each child of the content. Until InitStart it
/// leaves the view alone.
class PageViewHorizontal : public Component, public DragHandler {
public:
    Ref<SceneObject> content;
    /// A slide takes one over this many seconds.
    float smooting = 4;
    /// The part of a page that a drag must cover to turn it.
    float triggermove = 0.2f;
    Event<int> OnPageChanged;
    Event<int> OnMoveEnd;

    void InitStart(int count, Ref<SceneObject> _content);
    void SetPageIndex(int index);
    /// Slides to a page that exists.
    void SetPageTo(int index);
    int GetCurPageIndex() const { return currentPageIndex; }
    int GetMaxIdx() const { return static_cast<int>(posList.size()) - 1; }
    bool IsMoving() const { return isDrag || !stopMove; }

    void OnBeginDrag(const Touch& touch) override;
    void OnEndDrag(const Touch& touch) override;

private:
    void OnUpdate() override;

    Ref<ScrollView> rect;
    /// The view's position, 0 to 1, at each page.
    std::vector<float> posList;
    int allcount = 0;
    int currentPageIndex = 0;
    float targethorizontal = 0;
    float startDragHorizontal = 0;
    float startTime = 0;
    bool isDrag = false;
    bool stopMove = true;
};

}  // namespace gr
