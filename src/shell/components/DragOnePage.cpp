#include "shell/components/DragOnePage.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(DragOnePage, Component, content, onepage, smooting, allcount, IniValue, SetPage, SetPageImmediate, GetCurPage,
         topos, stopmove, startTime, startDrag);

void DragOnePage::SetPage(int idx) {
    topos = {onepage * idx, content->rect()->anchoredPosition().y};
    stopmove = false;
    startTime = 0;
}

void DragOnePage::SetPageImmediate(int idx) {
    SetPage(idx);
    startTime = 1;
}

int DragOnePage::GetCurPage() const {
    return Clamped(RoundToInt(topos.x / onepage));
}

int DragOnePage::Clamped(int page) const {
    return std::max(0, allcount > 0 ? std::min(page, allcount - 1) : page);
}

void DragOnePage::OnBeginDrag(const Touch&) {
    stopmove = true;
    startDrag = content->rect()->anchoredPosition().x;
}

void DragOnePage::OnEndDrag(const Touch&) {
    const float x = content->rect()->anchoredPosition().x;
    // The content can be pulled past its ends, where there is no page to turn to.
    SetPage(Clamped(RoundToInt(x < startDrag ? std::ceil(x / onepage) : std::floor(x / onepage))));
    onDrageEndCallbackDelegata();
}

void DragOnePage::OnDisable() {
    // A drag that is cut short never ends, and would leave the content between two pages.
    if (content && content->rect()->anchoredPosition().x != topos.x) SetPageImmediate(GetCurPage());
}

void DragOnePage::OnUpdate() {
    if (stopmove) return;
    startTime += Clock::Delta();
    UiRect& rect = *content->rect();
    stopmove = startTime * smooting >= 1;
    rect.SetAnchoredPosition(stopmove ? topos : Lerp(rect.anchoredPosition(), topos, startTime * smooting));
    if (stopmove) onMoveEndCallbackDelegata();
}

}  // namespace gr
