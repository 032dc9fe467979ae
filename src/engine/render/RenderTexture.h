#pragma once

#include "engine/render/Texture.h"

namespace gr {

/// A texture that cameras and blits draw into. Its file, or its place in a template, holds {"size": [512, 512]}.
class RenderTexture : public Texture {
public:
    static constexpr std::string_view kExtension = ".target.json";
    static std::shared_ptr<RenderTexture> Load(const std::string& path);
    static std::shared_ptr<RenderTexture> FromJson(const Json& json, ReadContext& context);

    explicit RenderTexture(IVec2 size) : Texture(glm::max(size, 1)) {}

    /// Directs drawing into it. It gets a depth buffer when one is first asked for.
    void BindAsTarget(bool withDepth);

private:
    bool isTarget() const override { return true; }

    GlHandle framebuffer_{GlHandle::kFramebuffer};
    GlHandle depth_{GlHandle::kRenderbuffer};
};

}  // namespace gr
