/*
 * Four independent adjustments, each made from the canvas or screen size when its object wakes or
 * starts, and not repeated by themselves if that size changes later.
 */
#include "shell/components/ScreenAdaption.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace gr {

DESCRIBE(UISelfAdaption, Component, SetScale);
DESCRIBE(ChangeScaleByScreen, Component, sizerate);
DESCRIBE(FixedHighScreen, Component);
DESCRIBE(UIPortRange, Component);

void UISelfAdaption::SetScale() {
    constexpr float kLargestScale = 10;
    const Vec2 ratio = UiSystem::Get().canvasSize() / Screen_standard;
    // The reciprocals make the scale at least 1: a canvas of 576 x 1280 gives 1.25, and one of 576
    // x 768 gives about 1.33.
    const float scale = std::max({ratio.x, ratio.y, 1 / ratio.x, 1 / ratio.y});
    if (scale <= kLargestScale) object().SetLocalScale(Vec3(scale));
}

void ChangeScaleByScreen::OnWake() {
    const Vec2 canvas = UiSystem::Get().canvasSize();
    if (canvas.x / canvas.y == 0.75f) object().SetLocalScale(Vec3(sizerate));
}

void FixedHighScreen::OnStart() {
    // Exactly twice as high is not enough: 1080 x 2160 stays, 1080 x 2340 moves.
    if (Screen::Size().y <= 2 * Screen::Size().x) return;
    UiRect& rect = object().EnsureRect();
    rect.SetAnchoredPosition(rect.anchoredPosition() - Vec2(0, 40));
}

void UIPortRange::OnStart() {
    if (Screen::Size().x <= 2 * Screen::Size().y) return;
    UiRect& rect = object().EnsureRect();
    rect.SetAnchoredPosition({10, 22});
    rect.SetSizeDelta({-156, -44});
}

}  // namespace gr
