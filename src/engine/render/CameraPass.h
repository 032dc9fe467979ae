#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace gr {

class Bloom;
class Camera;
class Painter;
class Renderer;

/// Draws one camera's picture: sky, renderers in their order, then bloom and smoothing.
class CameraPass {
public:
    explicit CameraPass(Painter& painter) : painter_(painter) {}

    /// A null `destination` is the window.
    void Draw(const Camera& camera, std::span<Renderer* const> renderers, RenderTexture* destination);
    /// The next camera also draws with this material, as a mesh and as loose triangles, but covers no pixel.
    void Rehearse(std::shared_ptr<Material> material) { rehearsed_ = std::move(material); }
    /// Frees the buffers that no camera has used since the last call.
    void DropIdleBuffers();

private:
    struct Item {
        RenderQueue queue;
        int sortingOrder;
        float nearness;
        /// Keeps the order of equals steady.
        size_t index;

        auto operator<=>(const Item&) const = default;
    };

    /// For pictures of one size. They take no memory until they are drawn into.
    struct Buffers {
        explicit Buffers(IVec2 size) : scene(size), glow(std::make_shared<RenderTexture>(size / 4)), spare(size / 4) {}

        RenderTexture scene;
        std::shared_ptr<RenderTexture> glow;
        RenderTexture spare;
        bool used = false;
    };

    Buffers& BuffersFor(IVec2 size);
    void DrawScene(const Camera& camera, std::span<Renderer* const> renderers);
    void DrawGlow(const Bloom& bloom, Buffers& buffers);

    Painter& painter_;
    std::shared_ptr<Material> rehearsed_;
    std::vector<Item> items_;
    std::vector<std::unique_ptr<Buffers>> buffers_;
    Material bloom_{Shader::Find("Hidden/Bloom")};
    Material finish_{Shader::Find("Hidden/Finish")};
};

}  // namespace gr
