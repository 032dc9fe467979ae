/*
 * Walks the canvas in drawing order and sends UI elements through one batch and other renderers
 * straight to the painter. The atlas is brought up to the current resolution first, because the
 * regions handed out while drawing belong to it. The painter's clip changes only where an item's
 * clip differs from that of the last one drawn, and is lifted at the end.
 */
#include "engine/ui/draw/CanvasRenderer.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/UiBatch.h"

namespace gr {
namespace {

bool WritesDepth(const Renderer& renderer) {
    return renderer.material && renderer.material->shader &&
           renderer.material->shader->source().depth == DepthMode::Write;
}

}  // namespace

DESCRIBE(CanvasRenderer, Renderer);

void CanvasRenderer::Draw(Painter& painter) {
    UiSystem& ui = UiSystem::Get();
    ui.atlas().BeginFrame(ui.pixelsPerUnit());
    UiBatch batch(painter, ui.atlas(), ui.canvasSize());

    const Rect unclipped = UiState().clip;
    Rect clip = unclipped;
    bool afterGraphics = true;
    const auto all = ui.Walk(object().Get<Canvas>());
    const auto uncovered = ui.FromLastCover(all);
    for (const UiSystem::Shown& shown : uncovered.empty() ? all : uncovered) {
        if (shown.state.alpha <= 0 || IsEmpty(shown.state.clip)) continue;
        if (shown.state.clip != clip) {
            clip = shown.state.clip;
            painter.SetClip(clip == unclipped ? std::nullopt : std::optional(clip));
        }
        if (shown.element) {
            batch.Begin(shown.element->object(), shown.state);
            shown.element->Draw(batch);
        } else {
            // A depth-writing renderer that comes first or right after a graphic starts with fresh
            // depth, so meshes drawn earlier cannot hide it. Renderers in a row keep the depth and
            // so can hide one another.
            if (afterGraphics && WritesDepth(*shown.renderer)) painter.ClearDepth();
            shown.renderer->Draw(painter);
        }
        afterGraphics = shown.element != nullptr;
    }
    painter.SetClip(std::nullopt);
}

}  // namespace gr
