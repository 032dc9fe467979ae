/*
 * Turns a free scroll into whole pages. InitStart measures the content and fixes a scroll position
 * for each page; a drag then suspends the slide, and its end picks a page and hands it to
 * SetPageTo, which OnUpdate follows until OnMoveEnd. Before InitStart there are no positions, so
 * drags and page requests do nothing.
 */
#include "shell/components/PageViewHorizontal.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/controls/ScrollView.h"

namespace gr {

DESCRIBE(PageViewHorizontal, Component, content, smooting, triggermove, InitStart, SetPageIndex, SetPageTo,
         GetCurPageIndex, GetMaxIdx, IsMoving);

void PageViewHorizontal::InitStart(int count, Ref<SceneObject> _content) {
    allcount = count;
    if (rect) return;
    if (_content) content = _content;
    rect = object().Get<ScrollView>();
    const int pages = static_cast<int>(content->children().size());
    content->rect()->SetSize({object().rect()->size().x * pages, content->rect()->size().y});
    // Three pages lie at 0, 0.5 and 1. The lower bound of 1 keeps a single page from dividing by
    // zero.
    for (int i = 0; i < pages; ++i) posList.push_back(static_cast<float>(i) / std::max(pages - 1, 1));
}

void PageViewHorizontal::SetPageIndex(int index) {
    index = std::max(0, std::min(index, GetMaxIdx()));
    // OnPageChanged is raised only for a different page, and before the slide begins.
    if (std::exchange(currentPageIndex, index) != index) OnPageChanged(index);
}

void PageViewHorizontal::SetPageTo(int index) {
    if (index < 0 || index > GetMaxIdx()) return;
    SetPageIndex(index);
    targethorizontal = posList[index];
    stopMove = false;
    startTime = 0;
}

void PageViewHorizontal::OnBeginDrag(const Touch&) {
    if (posList.empty()) return;
    isDrag = true;
    startDragHorizontal = rect->NormalizedPosition().x;
}

void PageViewHorizontal::OnEndDrag(const Touch&) {
    if (!std::exchange(isDrag, false)) return;
    const auto span = static_cast<float>(allcount - 1);
    float pages = (Clamp01(rect->NormalizedPosition().x) - startDragHorizontal) * span;
    // With three pages, a drag from 0 to 0.15 covers 0.3 of a page, more than 0.2, and turns to
    // page 1; one to 0.05 covers 0.1 and slides back.
    if (std::abs(pages - std::trunc(pages)) > triggermove) pages = std::trunc(pages) + (pages > 0 ? 1 : -1);
    SetPageTo(std::clamp(RoundToInt(startDragHorizontal * span + pages), 0, GetMaxIdx()));
}

void PageViewHorizontal::OnUpdate() {
    if (isDrag || stopMove) return;
    startTime += Clock::Delta();
    rect->SetHorizontalPosition(Lerp(rect->NormalizedPosition().x, targethorizontal, startTime * smooting));
    stopMove = startTime * smooting >= 1;
    if (stopMove) OnMoveEnd(currentPageIndex);
}

}  // namespace gr
