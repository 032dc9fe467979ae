/*
 * Flattens the trees under the root canvases into one list in drawing order, and answers from it
 * where a touch lands and which element hides the whole screen. Walk fills shown_ by way of Visit,
 * while HitTest and FromLastCover read such a list from its end, where the topmost entries are.
 * All walks share shown_, so a span from one walk must be used up before the next begins.
 */
#include "engine/ui/UiSystem.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiPoints.h"

namespace gr {
namespace {

// Asks only the filters on the object itself, not those of its parents. One refusal is enough, and
// an object without a running filter passes.
bool PassesFilters(const SceneObject& object, Vec2 screenPoint) {
    const Camera* camera = Canvas::RootOf(object)->camera.get();
    return std::ranges::all_of(object.components(), [&](const auto& component) {
        const auto* filter = component->running() ? dynamic_cast<const TouchFilter*>(component.get()) : nullptr;
        return !filter || filter->IsRaycastLocationValid(screenPoint, camera);
    });
}

bool FillsItsRectangle(const UiElement* element) {
    if (const auto* raw = dynamic_cast<const RawImage*>(element)) return raw->opaque && raw->texture;
    const auto* image = dynamic_cast<const Image*>(element);
    return image && !image->sprite && !image->material && image->fillAmount >= 1;
}

bool Covers(const UiSystem::Shown& shown, Vec2 canvasSize) {
    const UiState& state = shown.state;
    const auto* image = dynamic_cast<const Graphic*>(shown.element);
    // An entry for a renderer has no element, so the cast gives null; FillsItsRectangle answers
    // false for null, which keeps the rest of the line from using it.
    if (!FillsItsRectangle(image) || !image->object().rect()) return false;
    // Zoom and shift move the picture but not worldBounds, so the area below would be wrong with
    // either.
    if (image->color.a * state.alpha < 1 || state.zoom != 1 || state.shift != Vec2(0)) return false;
    const Rect area = Intersection(image->object().rect()->worldBounds(), state.clip);
    // The canvas lies around the origin, so two opposite corners are enough. The 0.01 absorbs
    // rounding: a canvas of 1000 by 600 tests (499.99, 299.99) and its negative.
    const Vec2 corner = canvasSize / 2.0f - 0.01f;
    return image->object().rotation() == Quat(1, 0, 0, 0) && area.Contains(corner) && area.Contains(-corner);
}

}  // namespace

UiSystem::UiSystem() {
    Screen::Get().eventResized.Add(this, &UiSystem::FitCanvases);
    Graphics::Get().findCover = {this, [this](const Camera*& camera) { FindCover(camera); }};
}

void UiSystem::BeginFrame() {
    for (const Input::Change& change : Input::changes()) router_.Route(change);
}

Vec2 UiSystem::screenSize() const {
    return Screen::Size();
}

Vec2 UiSystem::canvasSize() const {
    return Canvas::SizeFor(screenSize());
}

void UiSystem::FitCanvases() {
    // Loops over a copy, so a change to roots_ during FitToScreen cannot invalidate the loop.
    for (const Ref<Canvas>& root : std::vector(roots_))
        if (root) root->FitToScreen();
}

void UiSystem::SetRoot(Canvas& canvas, bool isRoot) {
    // Taking the canvas out first lets a repeated call move it to its new order without a
    // duplicate. Dead references go too, because the search below dereferences each one.
    std::erase_if(roots_, [&](const Ref<Canvas>& root) { return !root || root.get() == &canvas; });
    if (!isRoot) return;
    // Among equal orders the newcomer goes last, so above: 5 added to 0, 5, 7 lands between 5 and
    // 7.
    const auto above = std::ranges::upper_bound(roots_, canvas.sortingOrder, {},
                                                [](const Ref<Canvas>& root) { return root->sortingOrder; });
    roots_.insert(above, canvas);
    canvas.FitToScreen();
}

std::span<const UiSystem::Shown> UiSystem::Walk(const Canvas* only) {
    shown_.clear();
    for (const Ref<Canvas>& root : roots_) {
        if (!root || !root->running() || (only && root.get() != only)) continue;
        const size_t first = shown_.size();
        Visit(root->object(), {});
        // Sorts each root's own stretch, so no order value lifts an element out of its canvas. The
        // sequence settles ties, which std::sort alone would leave in any order.
        std::sort(shown_.begin() + first, shown_.end(), [](const Shown& a, const Shown& b) {
            return std::tie(a.state.order, a.sequence) < std::tie(b.state.order, b.sequence);
        });
    }
    return shown_;
}

// The state is passed by value: what an object does to it reaches its children but not its
// siblings.
void UiSystem::Visit(const SceneObject& object, UiState state) {
    if (!object.active() || object.localScale().x == 0 || object.localScale().y == 0) return;

    const size_t first = shown_.size();
    for (const auto& component : object.components()) {
        if (!component->running()) continue;
        if (auto* element = dynamic_cast<UiElement*>(component.get())) {
            element->Affect(state);
            shown_.push_back({element, nullptr, {}, shown_.size()});
        } else if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->hosted()) {
            shown_.push_back({nullptr, renderer, {}, shown_.size()});
        }
    }
    // Stored only after all components have run, so an element also gets the effect of those that
    // come after it on the same object.
    for (size_t i = first; i < shown_.size(); ++i) shown_[i].state = state;
    for (const SceneObject* child : object.children()) Visit(*child, state);
}

std::span<const UiSystem::Shown> UiSystem::FromLastCover(std::span<const Shown> walk) const {
    for (size_t i = walk.size(); i-- > 0;)
        if (Covers(walk[i], canvasSize())) return walk.subspan(i);
    return {};
}

void UiSystem::FindCover(const Camera*& camera) {
    // The cover is the first entry of the span and has an element, as Covers accepts no other.
    // Without a cover, camera keeps its value.
    if (const auto top = FromLastCover(Walk()); !top.empty())
        camera = Canvas::RootOf(top.front().element->object())->camera.get();
}

SceneObject* UiSystem::HitTest(Vec2 screenPoint, std::span<const Shown> walk) {
    const Vec3 point = ScreenToUiWorld(screenPoint);
    for (auto shown = walk.rbegin(); shown != walk.rend(); ++shown) {
        // The clip is tested in world units, TakesTouch below in the object's own, and the filters
        // in screen pixels.
        if (!shown->element || !shown->state.takesTouches || !shown->state.clip.Contains(point)) continue;
        SceneObject& object = shown->element->object();
        if (!object.collapsed() && shown->element->TakesTouch(object.ToLocal(point)) &&
            PassesFilters(object, screenPoint))
            return &object;
    }
    return nullptr;
}

}  // namespace gr
