#include "engine/render/CameraPass.h"

#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Skybox.h"
#include "engine/scene/SceneObject.h"

namespace gr {
namespace {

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
    const Bloom* bloom = RunningOn<Bloom>(camera);
    if (!camera.clear || (!bloom && !camera.antialias)) {
        painter_.SetTarget(destination, true);
        DrawScene(camera, renderers);
        return;
    }

    Buffers& buffers = BuffersFor(destination ? destination->size() : Screen::Size());
    painter_.SetTarget(&buffers.scene, true);
    DrawScene(camera, renderers);
    if (bloom) DrawGlow(*bloom, buffers);

    finish_.SetKeyword("BLOOM", bloom != nullptr);
    finish_.SetKeyword("ANTIALIAS", camera.antialias);
    finish_.SetTexture("_Glow", buffers.glow);
    painter_.SetTarget(destination, true);
    painter_.Cover(finish_, &buffers.scene);
}

void CameraPass::DrawScene(const Camera& camera, std::span<Renderer* const> renderers) {
    painter_.SetCamera(camera);
    if (camera.clear) painter_.Clear(camera.backgroundColor);
    painter_.ClearDepth();
    if (const Skybox* sky = RunningOn<Skybox>(camera); sky && sky->material)
        painter_.Cover(*sky->material, nullptr, 0, camera.backgroundColor);

    const Mat4 view = camera.view();
    items_.clear();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const Renderer& renderer = *renderers[i];
        if (renderer.hosted() || !camera.layers.Has(renderer.object().layer) || renderer.object().collapsed()) continue;
        const float distance = (view * Vec4(renderer.sortingPoint(), 1)).z;
        if (std::isfinite(distance)) items_.push_back({renderer.queue(), renderer.sortingOrder, -distance, i});
    }
    std::sort(items_.begin(), items_.end());

    bool backdropDue = std::ranges::any_of(items_, [&](const Item& item) { return Refracts(*renderers[item.index]); });
    for (const Item& item : items_) {
        if (item.queue >= RenderQueue::Transparent && std::exchange(backdropDue, false)) painter_.TakeBackdrop();
        renderers[item.index]->Draw(painter_);
        painter_.SetClip(std::nullopt);
    }
    const std::shared_ptr<Material> rehearsed = std::move(rehearsed_);
    if (rehearsed) {
        painter_.DrawMesh(Mesh(MeshShape{.scale = Vec3(0)}.Build()), Mat4(1), *rehearsed);
        painter_.DrawQuads(std::array<Vertex, 4>{}, *rehearsed);
    }
    painter_.Flush();
}

void CameraPass::DrawGlow(const Bloom& bloom, Buffers& buffers) {
    bloom_.SetFloat("_Threshold", bloom.threshold);
    bloom_.SetFloat("_Intensity", bloom.intensity);
    const auto run = [&](BloomPass pass, const Texture& from, RenderTexture& to) {
        painter_.SetTarget(&to, false);
        painter_.Cover(bloom_, &from, pass);
    };
    run(kGather, buffers.scene, *buffers.glow);
    run(kSpreadAcross, *buffers.glow, buffers.spare);
    run(kSpreadUp, buffers.spare, *buffers.glow);
}

CameraPass::Buffers& CameraPass::BuffersFor(IVec2 size) {
    const auto found = std::ranges::find(buffers_, size, [](const auto& each) { return each->scene.size(); });
    Buffers& buffers = found != buffers_.end() ? **found : *buffers_.emplace_back(std::make_unique<Buffers>(size));
    buffers.used = true;
    return buffers;
}

void CameraPass::DropIdleBuffers() {
    std::erase_if(buffers_, [](const auto& each) { return !each->used; });
    for (const auto& each : buffers_) each->used = false;
}

}  // namespace gr
