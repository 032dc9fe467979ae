/*
 * Converts between a value, the handle's anchors and a finger's place on the bar. The handle
 * depends on both value_ and part_, so a change to either calls PlaceHandle.
 */
#include "engine/ui/controls/ScrollBar.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/UiPoints.h"

namespace gr {
namespace {

/// Of the bar's length.
constexpr float kShortestHandle = 0.1f;

}  // namespace

DESCRIBE(ScrollBar, Control, handle, track, onValueChanged, Value, SetValue);

void ScrollBar::SetValue(float value) {
    value = Clamp01(value);
    if (value == value_) return;
    value_ = value;
    PlaceHandle();
    onValueChanged(value);
}

void ScrollBar::SetVisiblePart(float part) {
    part = std::clamp(part, kShortestHandle, 1.0f);
    if (handle) handle->SetActive(part < 1);
    if (track) track->SetActive(part < 1);
    if (std::exchange(part_, part) != part) PlaceHandle();
}

void ScrollBar::OnDrag(const Touch& touch) {
    // A full part would make the divisor 1 - part_ zero.
    if (!Usable() || part_ >= 1 || IsEmpty(bounds())) return;
    const float along = (ScreenToLocal(object(), touch.position).y - bounds().min.y) / bounds().size().y;
    // Centres the handle on the finger: with a part of 0.2, a touch at 0.7 gives 0.6 / 0.8 = 0.75,
    // and PlaceHandle then spans 0.6 to 0.8.
    SetValue((along - part_ / 2) / (1 - part_));
}

void ScrollBar::PlaceHandle() {
    if (!handle) return;
    UiRect& rect = handle->EnsureRect();
    const float bottom = value_ * (1 - part_);
    rect.SetAnchors({rect.anchorMin().x, bottom}, {rect.anchorMax().x, bottom + part_});
}

}  // namespace gr
