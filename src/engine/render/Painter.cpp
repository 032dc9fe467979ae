/*
 * Gathers triangles into batches and draws them, along with whole meshes, in the order of the
 * calls. DrawTriangles and DrawQuads queue vertices in State as long as material and texture stay
 * the same, and Flush sends them to the GPU in one draw. Whatever changes the target, camera, clip
 * or contents flushes first, so queued triangles are drawn under the settings they were queued
 * with. SetTarget and SetCamera must come before SetClip, which turns world coordinates into
 * pixels with their values.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/scene/SceneObject.h"

namespace gr {
namespace {

/// Shader time starts over after this many seconds, before floats grow too coarse.
constexpr double kTimePeriod = 3600;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Sets every mode for each draw, so nothing is left over from the material before.
void ApplyModes(const ShaderSource& source) {
    Switch(GL_BLEND, source.blend == BlendMode::On);
    Switch(GL_CULL_FACE, source.cull != CullMode::Off);
    glCullFace(source.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, source.depth != DepthMode::Off);
    glDepthMask(source.depth == DepthMode::Write);
}

unsigned KeywordBits(const Material& material) {
    const std::vector<std::string>& keywords = material.shader->source().keywords;
    unsigned bits = 0;
    // Bit i stands for the i-th keyword of the shader: with the first and third of three on, the
    // result is 5. The material must have a shader.
    for (size_t i = 0; i < keywords.size(); ++i) bits |= unsigned{material.HasKeyword(keywords[i])} << i;
    return bits;
}

}  // namespace

struct Painter::State {
    State();
    /// False if the material cannot be drawn with.
    bool Use(const Material& material, const ObjectUniforms& object, const Texture* texture, int pass);
    void DrawElements(size_t count);
    /// Makes room for more triangles in the batch, and returns the index that the first of their vertices gets.
    uint32_t Continue(const Material& material, const Texture* texture, std::span<const Vertex> added);
    void Flush(int pass = 0, Color tint = kWhite);

    // Not owned: the camera must outlive its use here.
    const Camera* camera = nullptr;
    ViewUniforms view;
    std::optional<Rect> clip;
    /// The depth is cleared only once something needs it, which most of the UI does not.
    bool depthIsStale = false;
    int drawCalls = 0;

    Material plain{Shader::Find("UI/Default")};
    Texture white{IVec2(1)};
    /// Of the backdrop's kind, or the shaders that read it would be compiled twice.
    Texture blank{IVec2(3)};
    std::unique_ptr<RenderTexture> backdrop;
    bool backdropTaken = false;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // Batches are told apart by the addresses of material and texture, and both are read at the
    // flush. They must live until then, and a change made before it also affects triangles already
    // queued.
    const Material* batchMaterial = nullptr;
    const Texture* batchTexture = nullptr;
    GlHandle vertexArray{GlHandle::kVertexArray};
    GlHandle vertexBuffer{GlHandle::kBuffer};
    GlHandle indexBuffer{GlHandle::kBuffer};
};

Painter::State::State() {
    // Matches the clockwise winding of MeshData.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Expects colors already multiplied by their alpha, as Clear supplies them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    white.Write(IVec2(0), IVec2(1), std::array<uint8_t, 4>{255, 255, 255, 255});

    // The vertex array remembers the index buffer and the layout, so Flush binds it and need not
    // declare them again.
    glBindVertexArray(vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.name());
    DeclareVertexLayout();
}

bool Painter::State::Use(const Material& material, const ObjectUniforms& object, const Texture* texture, int pass) {
    GlProgram* program = material.shader ? material.shader->Program(pass, KeywordBits(material)) : nullptr;
    if (!program) return false;
    if (material.shader->source().refracts) {
        // A shader that reads the backdrop gets the blank texture until one has been taken for
        // this target.
        glActiveTexture(GL_TEXTURE0 + GlProgram::kBackdropUnit);
        (backdropTaken ? *backdrop : blank).Bind();
    }
    // The flag is read second, so a shader without depth leaves the clearing to a later one.
    // glClear obeys both scissor and depth mask, so the scissor is lifted and the mask opened
    // first; ApplyModes below sets the mask the material wants.
    if (material.shader->source().depth != DepthMode::Off && std::exchange(depthIsStale, false)) {
        Switch(GL_SCISSOR_TEST, false);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        Switch(GL_SCISSOR_TEST, clip.has_value());
    }
    program->Use(view, object, material, texture, white);
    ApplyModes(material.shader->source());
    return true;
}

void Painter::State::DrawElements(size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

uint32_t Painter::State::Continue(const Material& material, const Texture* texture, std::span<const Vertex> added) {
    // Must come before `first` is taken, as it empties the list and numbering starts at 0 again.
    if (&material != batchMaterial || texture != batchTexture) Flush();
    batchMaterial = &material;
    batchTexture = texture;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    return first;
}

void Painter::State::Flush(int pass, Color tint) {
    // No place is passed with the tint, so batched vertices must already be in world coordinates.
    // If the material cannot be used, the batch is dropped.
    if (!indices.empty() && Use(*batchMaterial, {.tint = tint}, batchTexture, pass)) {
        glBindVertexArray(vertexArray.name());
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name());
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STREAM_DRAW);
        DrawElements(indices.size());
    }
    vertices.clear();
    indices.clear();
}

Painter::Painter() : state_(std::make_unique<State>()) {}
Painter::~Painter() = default;

const Camera& Painter::camera() const {
    return *state_->camera;
}
const Material& Painter::plainMaterial() const {
    return state_->plain;
}

void Painter::DrawMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material, Color tint, int pass) {
    if (mesh.indices().empty() || tint.a <= 0) return;
    // Draws what was queued earlier, so that the mesh lands on top of it in order.
    Flush();
    if (!state_->Use(material, {localToWorld, tint}, nullptr, pass)) return;
    mesh.Bind();
    state_->DrawElements(mesh.indices().size());
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            const Material& material, const Texture* texture) {
    const uint32_t first = state_->Continue(material, texture, vertices);
    for (const uint32_t index : indices) state_->indices.push_back(first + index);
}

void Painter::DrawQuads(std::span<const Vertex> corners, const Material& material, const Texture* texture) {
    const uint32_t first = state_->Continue(material, texture, corners);
    // Corners go round the quad, which is split along the line from 0 to 2. With 4 vertices
    // queued, the next quad gets 4, 5, 6 and 4, 6, 7. Fewer than four left over at the end add no
    // triangles.
    for (uint32_t quad = first; quad + 3 < first + corners.size(); quad += 4)
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) state_->indices.push_back(quad + corner);
}

void Painter::SetClip(std::optional<Rect> worldRect) {
    if (worldRect == state_->clip) return;
    Flush();
    state_->clip = worldRect;
    Switch(GL_SCISSOR_TEST, worldRect.has_value());
    if (!worldRect) return;

    // Maps -1 to 1 onto the target's pixels, so 0 becomes 400 on a width of 800. The clamp ends
    // rectangles that reach outside at the target's edge.
    const auto toPixel = [&](Vec2 point) {
        const Vec4 clipped = state_->view.viewProjection * Vec4(point, 0, 1);
        return IVec2(
            glm::round(glm::clamp(Vec2(clipped) / clipped.w * 0.5f + 0.5f, 0.0f, 1.0f) * state_->view.targetSize));
    };
    const IVec2 corner = toPixel(worldRect->min);
    // Measured between rounded corners, so rectangles that share an edge meet without a gap.
    // glScissor refuses negative sizes, hence the limit at 0.
    const IVec2 size = glm::max(toPixel(worldRect->max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Painter::ClearDepth() {
    Flush();
    state_->depthIsStale = true;
}

void Painter::SetTarget(RenderTexture* target, bool withDepth) {
    // Has to happen while the old target is still bound.
    Flush();
    SetClip(std::nullopt);
    if (target)
        target->BindAsTarget(withDepth);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The backdrop showed the previous target.
    state_->backdropTaken = false;
    const IVec2 size = target ? target->size() : Screen::Size();
    state_->view.targetSize = size;
    glViewport(0, 0, size.x, size.y);
}

void Painter::SetCamera(const Camera& camera) {
    Flush();
    state_->camera = &camera;
    // The values are copied, so a camera that moves later takes effect at the next SetCamera.
    ViewUniforms& view = state_->view;
    view.view = camera.view();
    view.viewProjection = camera.projection() * view.view;
    view.cameraPosition = camera.object().position();
    // The remainder is taken in double precision before the cast: 7205.5 seconds becomes 5.5.
    view.time = static_cast<float>(std::fmod(Clock::Now(), kTimePeriod));
}

void Painter::Clear(Color color) {
    Flush();
    // Multiplied by alpha to suit the blending: half transparent red is stored as (0.5, 0, 0,
    // 0.5). An active clip limits the clearing too.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::CopyInto(RenderTexture& copy) {
    Flush();
    const IVec2 size = state_->view.targetSize;
    GLint source = 0;
    // Kept because binding the copy replaces it; it then serves as the source to read from and is
    // bound again for both reading and drawing at the end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &source);
    copy.BindAsTarget(false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, copy.size().x, copy.size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
}

const Texture& Painter::TakeBackdrop() {
    // Odd sides keep it one kind of texture at every size.
    const IVec2 small = IVec2(state_->view.targetSize) / 3 | 1;
    std::unique_ptr<RenderTexture>& backdrop = state_->backdrop;
    // It only grows, so that cameras of several sizes do not take turns at making it.
    if (!backdrop || small.x > backdrop->size().x || small.y > backdrop->size().y)
        backdrop = std::make_unique<RenderTexture>(backdrop ? glm::max(small, backdrop->size()) : small);
    // Stretches the view over the whole texture, even one larger than asked for. A target of 1920
    // by 1080 asks for 641 by 361.
    CopyInto(*backdrop);
    state_->backdropTaken = true;
    return *backdrop;
}

void Painter::Rehearse(const Material& material, const Texture* texture, int pass) {
    Flush();
    // Four equal corners cover no pixels, yet the draw goes through the program and its state, so
    // that this work is done ahead of the first visible use.
    DrawQuads(std::array<Vertex, 4>{}, material, texture);
    state_->Flush(pass);
}

void Painter::Cover(const Material& material, const Texture* texture, int pass, Color tint) {
    static const Vertex kCorners[] = {
        {{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}};
    // The queue does not record pass or tint. Flushing first keeps earlier triangles at the
    // defaults, and flushing again below applies the given values to this quad alone.
    Flush();
    DrawQuads(kCorners, material, texture);
    state_->Flush(pass, tint);
}

void Painter::Flush() {
    state_->Flush();
}

int Painter::TakeDrawCalls() {
    // Starts the count again at 0, so each call tells the draws since the last.
    return std::exchange(state_->drawCalls, 0);
}

}  // namespace gr
