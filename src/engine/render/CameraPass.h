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

/// Draws one camera's picture: sky, renderers in their order, then smoothing and bloom.
class CameraPass {
public:
    explicit CameraPass(Painter& painter) : painter_(painter) {}

    /// A null `destination` is the window.
    void Draw(const Camera& camera, std::span<Renderer* const> renderers, RenderTexture* destination);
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
        explicit Buffers(IVec2 size) : scene(size), glow(size / 8), spare(size / 8) {}

        RenderTexture scene;
        RenderTexture glow;
        RenderTexture spare;
        bool used = false;
    };

    Buffers& BuffersFor(const RenderTexture* destination);
    void DrawScene(const Camera& camera, std::span<Renderer* const> renderers);
    void AddGlow(const Bloom& bloom, RenderTexture* destination);

    Painter& painter_;
    std::vector<Item> items_;
    std::vector<std::unique_ptr<Buffers>> buffers_;
    Material bloom_{Shader::Find("Hidden/Bloom")};
    Material glow_{Shader::Find("Hidden/AddGlow")};
    Material smooth_{Shader::Find("Hidden/Smooth")};
};

}  // namespace gr
