#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Touch.h"

namespace gr {

/// Beside a scroll view without inertia: any drag turns to the next page boundary in its direction.
class DragOnePage : public Component, public DragHandler {
public:
    Ref<SceneObject> content;
    /// Units from one page to the next; negative, as the content moves left for later pages.
    float onepage = -480;
    /// A slide takes one over this many seconds.
    float smooting = 4;
    /// The number of pages; 0 for no limit.
    int allcount = 0;
    Callback<> onDrageEndCallbackDelegata;
    Callback<> onMoveEndCallbackDelegata;

    void IniValue(int allnum) { allcount = allnum; }
    void SetPage(int idx);
    /// Lands in the next frame.
    void SetPageImmediate(int idx);
    /// The page that it rests on or is sliding to.
    int GetCurPage() const;

    void OnBeginDrag(const Touch& touch) override;
    void OnEndDrag(const Touch& touch) override;

private:
    DESCRIBED

    void OnUpdate() override;
    void OnDisable() override;
    int Clamped(int page) const;

    Vec2 topos{0};
    bool stopmove = true;
    float startTime = 0;
    float startDrag = 0;
};

}  // namespace gr
