/*
 * Draws its object and everything below it, parents before children, so later siblings land on
 * top. Each object's elements first adjust the state and then draw with it. The state is passed by
 * value, so what a branch changes reaches its descendants but not its siblings.
 */
#include "engine/ui/draw/WorldCanvas.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/UiBatch.h"

namespace gr {

DESCRIBE(WorldCanvas, Renderer);

void WorldCanvas::Draw(Painter& painter) {
    UiSystem& ui = UiSystem::Get();
    ui.atlas().BeginFrame(ui.pixelsPerUnit());
    // There is no screen edge here, so the canvas is made as large as a float allows and its
    // bounds cull nothing.
    UiBatch batch(painter, ui.atlas(), Vec2(std::numeric_limits<float>::max()));
    DrawTree(object(), {}, batch);
}

void WorldCanvas::DrawTree(SceneObject& object, UiState state, UiBatch& batch) {
    const auto forEachElement = [&](auto act) {
        object.TellComponents([&](Component& component) {
            if (auto* element = dynamic_cast<UiElement*>(&component)) act(*element);
        });
    };
    forEachElement([&](const UiElement& element) { element.Affect(state); });
    // An invisible object hides its whole branch.
    if (state.alpha <= 0) return;
    batch.Begin(object, state);
    forEachElement([&](UiElement& element) { element.Draw(batch); });
    for (SceneObject* child : object.children()) DrawTree(*child, state, batch);
}

}  // namespace gr
