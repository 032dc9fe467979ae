#include "engine/ui/UiSurvey.h"

#include <limits>
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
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

/// How opaque a graphic is drawn at least for it to look like a part of the control it is in.
constexpr float kFaint = 0.5f;

/// Where an image draws, with its outset and kept aspect, in its local space; for a text, around its lines.
Rect DrawnArea(Graphic& graphic) {
    if (auto* text = dynamic_cast<Text*>(&graphic)) return text->Extent();
    Rect bounds = graphic.bounds();
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image || IsEmpty(bounds)) return bounds;
    Rect area{bounds.min - image->outset, bounds.max + image->outset};
    if (image->sprite && image->preserveAspect && image->border == Vec4(0)) {
        const Vec2 spriteSize = image->sprite->size();
        const Vec2 stretch = area.size() / spriteSize;
        const Vec2 half = spriteSize * std::min(stretch.x, stretch.y) / 2.0f;
        area = {area.center() - half, area.center() + half};
    }
    return area;
}

/// How opaque a graphic is drawn at a point of its local space, following the image's slicing as it is drawn.
float Opacity(Graphic& graphic, Vec2 point) {
    const Rect area = DrawnArea(graphic);
    if (!area.Contains(point)) return 0;
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image) return graphic.color.a;
    if (image->fillAmount <= 0) return 0;
    if (image->fill != ImageFill::Radial && image->fillAmount < 1) {
        const int axis = image->fill == ImageFill::Vertical ? 1 : 0;
        if (point[axis] > Lerp(area.min[axis], area.max[axis], image->fillAmount)) return 0;
    }
    if (!image->sprite) return graphic.color.a;

    const Vec2 spriteSize = image->sprite->size();
    const Vec2 low(image->border.x, image->border.y), high(image->border.z, image->border.w);
    float shrink = 1;
    if (image->border != Vec4(0)) {
        const Vec2 room = area.size() / glm::max(low + high, 1.0f);
        shrink = std::min({1.0f, room.x, room.y});
    }
    // The point's place in the sprite, 0 to 1 from the bottom left: the borders keep their size, the middle stretches.
    Vec2 place;
    for (int axis = 0; axis < 2; ++axis) {
        const float from = area.min[axis] + low[axis] * shrink, to = area.max[axis] - high[axis] * shrink;
        float units;
        if (point[axis] < from || to <= from)
            units = (point[axis] - area.min[axis]) / shrink;
        else if (point[axis] > to)
            units = spriteSize[axis] - (area.max[axis] - point[axis]) / shrink;
        else
            units = low[axis] + (point[axis] - from) / (to - from) * (spriteSize[axis] - low[axis] - high[axis]);
        place[axis] = std::clamp(units / spriteSize[axis], 0.0f, 1.0f);
    }
    return graphic.color.a * image->sprite->OpacityAt(place);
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
    // A touch this many canvas units from where the control takes it counts as its own: at the smoothed edge of a
    // picture no finger aims that finely. It does not excuse a touch that another control takes.
    constexpr float kNear = 4;
    // Canvas units between the points that are tried, at most, with at least this many points each way, and kept
    // from the edges of what is tried, where a touch on the very line could go either way.
    constexpr float kStep = 6;
    constexpr int kLeastPoints = 7;
    constexpr float kEdge = 0.5f;
    std::vector<DeadSpot> spots;
    const auto walk = UiSystem::Get().Walk();
    const Rect screen{Vec2(0), UiSystem::Get().screenSize()};
    std::vector<const SceneObject*> reachable;
    for (const ShownControl& control : ShownControls())
        if (control.reachable) reachable.push_back(control.object.get());
    const auto taker = [&](Vec2 at) {
        return TouchRouter::PressTarget(UiSystem::HitTest(UiWorldToScreen(Vec3(at, 0)), walk));
    };
    // Calls `visit` at points over a rectangle of canvas units, its corners and edges among them, until it says no.
    const auto grid = [&](const Rect& area, auto&& visit) {
        const IVec2 points = glm::max(IVec2(glm::ceil(area.size() / kStep)) + 1, kLeastPoints);
        for (int i = 0; i < points.x * points.y; ++i)
            if (!visit(area.min + area.size() * Vec2(i % points.x, i / points.x) / Vec2(points - 1))) return;
    };
    // Where a part of an element lies in canvas units, within its clip.
    const auto placed = [](const UiSystem::Shown& shown, const Rect& local) {
        const SceneObject& part = shown.element->object();
        const Vec3 a = part.ToWorld(Vec3(local.min, 0)), b = part.ToWorld(Vec3(local.max, 0));
        return Intersection({glm::min(a, b), glm::max(a, b)}, shown.state.clip);
    };

    // Every element that takes touches for a control, and where, in canvas units.
    struct Reach {
        SceneObject* part;
        SceneObject* control;
        Rect area;
    };
    std::vector<Reach> reaches;
    for (const UiSystem::Shown& shown : walk) {
        if (!shown.element || !shown.state.takesTouches) continue;
        SceneObject& part = shown.element->object();
        SceneObject* control = TouchRouter::PressTarget(&part);
        const Rect local = shown.element->TouchArea();
        if (!control || IsEmpty(local)) continue;
        if (const Rect area = placed(shown, local); !IsEmpty(area)) reaches.push_back({&part, control, area});
    }

    // What each control draws, in canvas units, in the order of drawing. Each picture is tried all over, and closely
    // where another control's touch area overlaps it, however little.
    using Pictures = std::vector<std::pair<SceneObject*, Rect>>;
    std::vector<std::pair<SceneObject*, Pictures>> drawn;
    for (const UiSystem::Shown& shown : walk) {
        auto* graphic = dynamic_cast<Graphic*>(shown.element);
        if (!graphic || shown.state.alpha * graphic->color.a < kFaint) continue;
        SceneObject& part = shown.element->object();
        SceneObject* control = TouchRouter::PressTarget(&part);
        if (!control || !std::ranges::count(reachable, control)) continue;
        const Rect local = DrawnArea(*graphic);
        if (IsEmpty(local)) continue;
        const Rect world = placed(shown, local);
        if (IsEmpty(world)) continue;
        const auto known = std::ranges::find(drawn, control, &std::pair<SceneObject*, Pictures>::first);
        (known != drawn.end() ? known->second : drawn.emplace_back(control, Pictures{}).second)
            .emplace_back(&part, world);
        std::vector<Rect> tried{world};
        for (const Reach& reach : reaches)
            if (reach.control != control) tried.push_back(Intersection(world, reach.area));
        bool found = false;
        for (const Rect& area : tried) {
            const Rect inner{area.min + kEdge, area.max - kEdge};
            if (IsEmpty(inner) || found) continue;
            grid(inner, [&](Vec2 at) {
                const Vec2 point = Flipped(UiWorldToScreen(Vec3(at, 0)));
                if (!screen.Contains(point)) return true;
                if (shown.state.alpha * Opacity(*graphic, part.ToLocal(Vec3(at, 0))) < kFaint) return true;
                SceneObject* other = taker(at);
                if (other == control) return true;
                bool near = false;
                for (int j = 0; j < 9 && !near && !other; ++j)
                    near = taker(at + kNear * Vec2(j % 3 - 1, j / 3 - 1)) == control;
                if (near) return true;
                spots.push_back({*control, part, nullptr, point, other});
                found = true;
                return false;
            });
        }
    }

    // A control takes no touch farther than this many canvas units from what it draws, where a finger would not
    // think it: a clear area that closes the gaps of a row reaches a little beyond it, no more. A control that draws
    // nothing at all is a field of its own, such as the fire area, and is not held to it.
    constexpr float kFar = 30;
    for (const Reach& reach : reaches) {
        const auto pictures = std::ranges::find(drawn, reach.control, &std::pair<SceneObject*, Pictures>::first);
        if (pictures == drawn.end()) continue;
        std::optional<DeadSpot> farthest;
        grid(reach.area, [&](Vec2 at) {
            float distance = std::numeric_limits<float>::max();
            for (const auto& [picture, place] : pictures->second)
                distance = std::min(distance, glm::length(glm::max(glm::max(place.min - at, at - place.max), 0.0f)));
            if (distance <= kFar || (farthest && distance <= farthest->distance)) return true;
            const Vec2 point = Flipped(UiWorldToScreen(Vec3(at, 0)));
            if (screen.Contains(point) && taker(at) == reach.control)
                farthest = DeadSpot{*reach.control, *reach.part, nullptr, point, *reach.control, distance};
            return true;
        });
        if (farthest) spots.push_back(*farthest);
    }

    // Between two pictures of one control that stand this close, a finger means the control: the gap takes its press
    // too, every point of it.
    constexpr float kGap = 10;
    for (const auto& [control, parts] : drawn) {
        for (const auto& [part, area] : parts) {
            for (const auto& [partner, other] : parts) {
                // The gap above `area`, or to its right, up to `other`, where the two stand side by side.
                for (int axis = 0; axis < 2; ++axis) {
                    const int across = 1 - axis;
                    const float from = area.max[axis], to = other.min[axis];
                    const float low = std::max(area.min[across], other.min[across]);
                    const float high = std::min(area.max[across], other.max[across]);
                    if (to <= from || to - from > kGap || high <= low) continue;
                    const int steps = static_cast<int>(std::ceil((high - low) / kStep)) + 1;
                    // Across the gap a point to each unit, the outer ones half a unit from the pictures.
                    const int deep = static_cast<int>(std::ceil(to - from));
                    bool found = false;
                    for (int i = 0; i <= steps && !found; ++i) {
                        for (int j = 0; j < deep; ++j) {
                            Vec2 at;
                            at[axis] =
                                Lerp(from + 0.5f, to - 0.5f, deep > 1 ? static_cast<float>(j) / (deep - 1) : 0.5f);
                            at[across] = Lerp(low, high, static_cast<float>(i) / static_cast<float>(steps));
                            const Vec2 point = Flipped(UiWorldToScreen(Vec3(at, 0)));
                            if (!screen.Contains(point)) continue;
                            SceneObject* taken = taker(at);
                            if (taken == control) continue;
                            spots.push_back({*control, *part, *partner, point, taken});
                            found = true;
                            break;
                        }
                    }
                }
            }
        }
    }
    return spots;
}

}  // namespace gr
