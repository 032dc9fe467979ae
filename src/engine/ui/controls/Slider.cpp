/*
 * Turns a touch's place along the rectangle into a value, and the value into the anchors of the
 * fill and the handle. A pointer going down and a drag both end in SetValue, which clamps, updates
 * the look and then raises the event, so a handler finds the slider already moved.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/core/reflect/Describe.h"
#include "engine/ui/UiPoints.h"

namespace gr {

DESCRIBE(Slider, Control, value, minValue, maxValue, fill, handle, onValueChanged, SetValue);

void Slider::SetValue(float newValue) {
    newValue = std::max(minValue, std::min(newValue, maxValue));
    if (newValue == value) return;
    value = newValue;
    ShowValue();
    onValueChanged(value);
}

void Slider::OnDrag(const Touch& touch) {
    // An empty rectangle has no width to divide by.
    if (!Usable() || IsEmpty(bounds())) return;
    const float along = ScreenToLocal(object(), touch.position).x - bounds().min.x;
    SetValue(Lerp(minValue, maxValue, along / bounds().size().x));
}

void Slider::ShowValue() {
    // An empty range counts as 0 instead of dividing by zero. In a range of 10 to 20, a value of
    // 15 gives 0.5.
    const float part = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    const auto span = [&](SceneObject& child, float from) {
        UiRect& rect = child.EnsureRect();
        rect.SetAnchors({from, rect.anchorMin().y}, {part, rect.anchorMax().y});
    };
    if (fill) span(*fill, 0);
    if (handle) span(*handle, part);
}

}  // namespace gr
