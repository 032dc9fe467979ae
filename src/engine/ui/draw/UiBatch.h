#pragma once

#include <memory>
#include <span>

#include "engine/render/Painter.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/draw/UiAtlas.h"

namespace gr {

/// What a graphic draws with, in its object's local space. Shapes in a row with one texture and material share a draw
/// call.
class UiBatch {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    UiBatch(Painter& painter, UiAtlas& atlas, Vec2 canvasSize)
        : painter_(painter), atlas_(atlas), screen_{-canvasSize / 2.0f, canvasSize / 2.0f} {}

    /// What follows belongs to this object.
    void Begin(const SceneObject& object, const UiState& state);

    UiAtlas& atlas() const { return atlas_; }
    /// The object's scale as a power of two, at least 1: so coarse that an animation asks for few resolutions.
    float Magnification() const;
    /// False if none of that area would be seen.
    bool Shows(const Rect& area) const;
    /// The nearest point that lies on a corner of the screen's pixels; the point itself in a turned or scaled object.
    Vec2 SnapToPixel(Vec2 point) const;

    /// A null material is the plain one.
    void Use(const Texture* texture, const Material* material);
    void AddQuad(const Rect& area, const Rect& uv, Color color);
    void AddTriangle(std::span<const Corner, 3> corners, Color color);
    /// A plain line with smooth sides. Call Use again after it.
    void AddLine(Vec2 from, Vec2 to, float width, Color color);

private:
    Vec2 ToWorld(Vec2 point) const { return origin_ + xAxis_ * point.x + yAxis_ * point.y; }
    Vertex MakeVertex(Corner corner, Color color) const;

    Painter& painter_;
    UiAtlas& atlas_;
    Rect screen_;
    Rect visible_;
    Vec2 origin_;
    Vec2 xAxis_;
    Vec2 yAxis_;
    Color tint_;
    const Texture* texture_ = nullptr;
    const Material* material_ = nullptr;
};

}  // namespace gr
