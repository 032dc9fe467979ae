#include "engine/ui/draw/UiBatch.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiPoints.h"

namespace gr {

void UiBatch::Begin(const SceneObject& object, const UiState& state) {
    const Mat4& toWorld = object.localToWorld();
    xAxis_ = Vec2(toWorld[0]) * state.zoom;
    yAxis_ = Vec2(toWorld[1]) * state.zoom;
    origin_ = Vec2(toWorld[3]) * state.zoom + state.shift;
    alpha_ = state.alpha;
    visible_ = Intersection(screen_, state.clip);
}

bool UiBatch::Shows(const Rect& area) const {
    const Vec2 center = ToWorld(area.center());
    const Vec2 reach = (glm::abs(xAxis_) * area.size().x + glm::abs(yAxis_) * area.size().y) / 2.0f;
    return !IsEmpty(Intersection({center - reach, center + reach}, visible_));
}

Vec2 UiBatch::SnapToPixel(Vec2 point) const {
    if (xAxis_ != Vec2(1, 0) || yAxis_ != Vec2(0, 1)) return point;
    const Vec2 pixel = (ToWorld(point) - screen_.min) * atlas_.pixelsPerUnit();
    return point + (glm::floor(pixel + 0.49f) - pixel) / atlas_.pixelsPerUnit();
}

void UiBatch::Use(const Texture* texture, const Material* material) {
    texture_ = texture;
    material_ = material ? material : &painter_.plainMaterial();
}

Vertex UiBatch::MakeVertex(Corner corner, Color color) const {
    return {Vec3(ToWorld(corner.position), 0), corner.uv, Color(Vec3(color), color.a * alpha_)};
}

void UiBatch::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const Vertex corners[] = {
        MakeVertex({area.min, uv.min}, color), MakeVertex({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}, color),
        MakeVertex({area.max, uv.max}, color), MakeVertex({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}, color)};
    painter_.DrawQuads(corners, *material_, texture_);
}

void UiBatch::AddTriangle(std::span<const Corner, 3> corners, Color color) {
    static constexpr uint32_t kIndices[] = {0, 1, 2};
    const Vertex vertices[] = {MakeVertex(corners[0], color), MakeVertex(corners[1], color),
                               MakeVertex(corners[2], color)};
    painter_.DrawTriangles(vertices, kIndices, *material_, texture_);
}

}  // namespace gr
