#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace gr {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Texture;

/// A corner of batched geometry, in world space. The colour has straight alpha.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color{1};
    /// The normal of lit geometry. Other shaders may give it a meaning of their own.
    Vec3 normal;
};

/// What a renderer draws with. Things appear in the order in which they are given; loose triangles that follow one
/// another with the same material, texture and clip go out as one draw call.
class Painter {
public:
    Painter();
    ~Painter();

    /// The camera that is drawing.
    const Camera& camera() const;

    /// Shader/UI/Default: "_MainTex" times the vertex colour, blended, without depth.
    const Material& plainMaterial() const;

    void DrawMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material, Color tint = kWhite,
                  int pass = 0);

    /// `texture`, when given, stands in for the material's "_MainTex". Both must stay as they are for the frame.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Material& material,
                       const Texture* texture = nullptr);
    /// Four corners to a quad: bottom left, top left, top right, bottom right.
    void DrawQuads(std::span<const Vertex> corners, const Material& material, const Texture* texture = nullptr);

    /// Keeps all that follows inside a rectangle of the world's x-y plane, which the camera must face.
    void SetClip(std::optional<Rect> worldRect);
    /// Forgets the depth of all drawn so far, so that a 3D object among the UI lies over the ones before it.
    void ClearDepth();

private:
    friend class CameraPass;
    friend class Graphics;
    struct State;

    /// Null is the window.
    void SetTarget(RenderTexture* target, bool withDepth);
    void SetCamera(const Camera& camera);
    void Clear(Color color);
    /// Fills `copy` with what the target shows.
    void CopyInto(RenderTexture& copy);
    /// Copies what the target shows, at a third of its size, into the texture that glass refracts.
    const Texture& TakeBackdrop();
    /// Draws with one pass of a material, but covers no pixel.
    void Rehearse(const Material& material, const Texture* texture, int pass);
    /// Covers the target with one pass of a material.
    void Cover(const Material& material, const Texture* texture, int pass = 0, Color tint = kWhite);
    void Flush();
    int TakeDrawCalls();

    std::unique_ptr<State> state_;
};

}  // namespace gr
