/*
 * Makes textures that can be drawn into, from a file or from inline JSON. Both ways fill the same
 * record, and the framebuffer and depth buffer wait until BindAsTarget first needs them.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/core/reflect/Describe.h"

namespace gr {

struct RenderTextureRecord {
    Vec2 size{256};

    std::shared_ptr<RenderTexture> Make() const {
        // Each axis is clamped by itself and then loses its fraction, so {0, 10000} becomes 1 by
        // 4096.
        return std::make_shared<RenderTexture>(IVec2(glm::clamp(size, 1.0f, 4096.0f)));
    }
};
DESCRIBE(RenderTextureRecord, void, size);

std::shared_ptr<RenderTexture> RenderTexture::Load(const std::string& path) {
    RenderTextureRecord record;
    return Resources::ReadRecord(record, path, kExtension) ? record.Make() : nullptr;
}

std::shared_ptr<RenderTexture> RenderTexture::FromJson(const Json& json, ReadContext& context) {
    RenderTextureRecord record;
    ReadJson(record, json, context);
    return record.Make();
}

void RenderTexture::BindAsTarget(bool withDepth) {
    const bool fresh = !framebuffer_.exists();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    if (fresh) {
        // Bind gives the texture its storage on first use; attached without it, the framebuffer
        // would be incomplete.
        Bind();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
    }
    if (withDepth && !depth_.exists()) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size().x, size().y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.name());
    }
}

}  // namespace gr
