#include "engine/ui/UiSurvey.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Control.h"

namespace gr {
namespace {

/// Between screen points and pixels from the top left, either way.
Vec2 Flipped(Vec2 point) {
    return {point.x, UiSystem::Get().screenSize().y - point.y};
}

/// The pixels at which a part of an element can be seen.
Rect VisiblePart(const UiSystem::Shown& shown, const Rect& local) {
    const SceneObject& object = shown.element->object();
    const Vec2 a = object.ToWorld(Vec3(local.min, 0)), b = object.ToWorld(Vec3(local.max, 0));
    const Rect world = Intersection({glm::min(a, b), glm::max(a, b)}, shown.state.clip);
    if (shown.state.alpha <= 0 || IsEmpty(world)) return {};
    const Vec2 low = Flipped(UiWorldToScreen(Vec3(world.min, 0))), high = Flipped(UiWorldToScreen(Vec3(world.max, 0)));
    return Intersection({{low.x, high.y}, {high.x, low.y}}, {Vec2(0), UiSystem::Get().screenSize()});
}

void FindTouchPoint(ShownControl& control, std::span<const UiSystem::Shown> walk) {
    for (const float y : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Vec2 point = control.rect.min + control.rect.size() * Vec2(x, y);
            if (TouchRouter::PressTarget(UiSystem::HitTest(Flipped(point), walk)) != control.object.get()) continue;
            control.touchPoint = point;
            control.reachable = true;
            return;
        }
    }
}

bool Reaches(Vec2 point, std::span<const UiSystem::Shown> walk, const SceneObject& control) {
    return TouchRouter::PressTarget(UiSystem::HitTest(Flipped(point), walk)) == &control;
}

}  // namespace

std::vector<ShownControl> ShownControls() {
    std::vector<ShownControl> controls;
    const auto walk = UiSystem::Get().Walk();
    for (const UiSystem::Shown& shown : walk) {
        const auto* control = dynamic_cast<const Control*>(shown.element);
        if (!control) continue;
        const Rect rect = VisiblePart(shown, control->TouchArea());
        if (!IsEmpty(rect))
            controls.push_back({control->object(), control->HandlerNames(), rect, false, rect.center()});
    }
    for (ShownControl& control : controls)
        if (control.object->Get<Control>()->Usable()) FindTouchPoint(control, walk);
    return controls;
}

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> texts;
    for (const UiSystem::Shown& shown : UiSystem::Get().Walk()) {
        auto* text = dynamic_cast<Text*>(shown.element);
        if (!text || text->color.a <= 0) continue;
        const Rect rect = VisiblePart(shown, text->Extent());
        if (!IsEmpty(rect))
            texts.push_back({text->object(), PlainText(text->text), rect, text->Overflows(), text->MissingGlyphs()});
    }
    return texts;
}

std::vector<DeadSpot> DeadSpots() {
    constexpr float kRim = 4;
    constexpr float kFaint = 0.5f;
    constexpr int kSteps = 6;
    std::vector<DeadSpot> spots;
    const auto walk = UiSystem::Get().Walk();
    std::vector<const SceneObject*> reachable;
    for (const ShownControl& control : ShownControls())
        if (control.reachable) reachable.push_back(control.object.get());

    for (const UiSystem::Shown& shown : walk) {
        const auto* graphic = dynamic_cast<const Graphic*>(shown.element);
        // A faint glow or shadow does not look like a part of what it lights.
        if (!graphic || dynamic_cast<const Text*>(graphic) || graphic->color.a < kFaint) continue;
        SceneObject& part = shown.element->object();
        SceneObject* control = TouchRouter::PressTarget(&part);
        if (!control || !std::ranges::count(reachable, control)) continue;
        const Rect rect = VisiblePart(shown, graphic->bounds());
        if (rect.size().x <= 2 * kRim || rect.size().y <= 2 * kRim) continue;
        const Rect inner{rect.min + kRim, rect.max - kRim};
        for (int i = 0; i < (kSteps + 1) * (kSteps + 1); ++i) {
            const Vec2 point = inner.min + inner.size() * Vec2(i % (kSteps + 1), i / (kSteps + 1)) / float(kSteps);
            if (Reaches(point, walk, *control)) continue;
            spots.push_back({*control, part, point});
            break;
        }
    }
    return spots;
}

}  // namespace gr
