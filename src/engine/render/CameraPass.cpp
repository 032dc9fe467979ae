/*
 * Draws a camera's scene into its destination, or first into a buffer if it is to be smoothed,
 * then adds the glow on top. All steps share one painter, whose current target is state that each
 * step leaves to the next. Buffers are shared by size and live as long as some camera draws at
 * that size between two calls of DropIdleBuffers.
 */
#include "engine/render/CameraPass.h"

#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Skybox.h"
#include "engine/scene/SceneObject.h"

namespace gr {
namespace {

// Handed to the painter as pass numbers, so the order must match the passes of the bloom shader.
enum BloomPass { kGather, kSpreadAcross, kSpreadUp };

template <class T>
const T* RunningOn(const Camera& camera) {
    const T* component = camera.object().Get<T>();
    return component && component->running() ? component : nullptr;
}

bool Refracts(const Renderer& renderer) {
    return renderer.material && renderer.material->shader && renderer.material->shader->source().refracts;
}

}  // namespace

void CameraPass::Draw(const Camera& camera, std::span<Renderer* const> renderers, RenderTexture* destination) {
    RenderTexture* rough = camera.clear && camera.antialias ? &BuffersFor(destination).scene : nullptr;
    painter_.SetTarget(rough ? rough : destination, true);
    DrawScene(camera, renderers);
    if (rough) {
        painter_.SetTarget(destination, true);
        painter_.Cover(smooth_, rough);
    }
    if (const Bloom* bloom = RunningOn<Bloom>(camera); bloom && camera.clear) AddGlow(*bloom, destination);
}

void CameraPass::DrawScene(const Camera& camera, std::span<Renderer* const> renderers) {
    painter_.SetCamera(camera);
    painter_.ClearDepth();
    if (const Skybox* sky = RunningOn<Skybox>(camera); sky && sky->material)
        painter_.Cover(*sky->material, nullptr, 0, camera.backgroundColor);
    else if (camera.clear)
        painter_.Clear(camera.backgroundColor);

    const Mat4 view = camera.view();
    // The list is a member only to keep its memory from one camera to the next.
    items_.clear();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const Renderer& renderer = *renderers[i];
        if (renderer.hosted() || !camera.layers.Has(renderer.object().layer) || renderer.object().collapsed()) continue;
        // Depth is negated for sorting: distances 10 and 2 become -10 and -2, so within one queue
        // and sorting order the farther is drawn first.
        const float distance = (view * Vec4(renderer.sortingPoint(), 1)).z;
        // A NaN compares with nothing and would upset the sort.
        if (std::isfinite(distance)) items_.push_back({renderer.queue(), renderer.sortingOrder, -distance, i});
    }
    std::sort(items_.begin(), items_.end());

    // The backdrop is taken at most once, before the first item of the transparent queue or later,
    // so that it holds everything from the queues before. Without a refracting renderer the copy
    // is spared.
    bool backdropDue = std::ranges::any_of(items_, [&](const Item& item) { return Refracts(*renderers[item.index]); });
    for (const Item& item : items_) {
        if (item.queue >= RenderQueue::Transparent && std::exchange(backdropDue, false)) painter_.TakeBackdrop();
        renderers[item.index]->Draw(painter_);
        // A clip set by one renderer must not cut off the next.
        painter_.SetClip(std::nullopt);
    }
    painter_.Flush();
}

void CameraPass::AddGlow(const Bloom& bloom, RenderTexture* destination) {
    Buffers& buffers = BuffersFor(destination);
    bloom_.SetFloat("_Threshold", bloom.threshold);
    bloom_.SetFloat("_Intensity", bloom.intensity);
    const auto run = [&](BloomPass pass, const Texture& from, RenderTexture& to) {
        painter_.SetTarget(&to, false);
        painter_.Cover(bloom_, &from, pass);
    };
    // The argument is evaluated before `run` changes the target, so the backdrop still comes from
    // the finished picture. The passes then go back and forth between two buffers, since none may
    // read the texture it draws into.
    run(kGather, painter_.TakeBackdrop(), buffers.glow);
    run(kSpreadAcross, buffers.glow, buffers.spare);
    run(kSpreadUp, buffers.spare, buffers.glow);
    painter_.SetTarget(destination, true);
    painter_.Cover(glow_, &buffers.glow);
}

CameraPass::Buffers& CameraPass::BuffersFor(const RenderTexture* destination) {
    const IVec2 size = destination ? destination->size() : Screen::Size();
    const auto found = std::ranges::find(buffers_, size, [](const auto& each) { return each->scene.size(); });
    // Each entry is allocated by itself, so references to it stay good when the vector grows.
    Buffers& buffers = found != buffers_.end() ? **found : *buffers_.emplace_back(std::make_unique<Buffers>(size));
    buffers.used = true;
    return buffers;
}

// Clearing the marks after the sweep gives the survivors until the next call to be used again.
// After a change of screen size, the buffers of the old size go this way.
void CameraPass::DropIdleBuffers() {
    std::erase_if(buffers_, [](const auto& each) { return !each->used; });
    for (const auto& each : buffers_) each->used = false;
}

}  // namespace gr
