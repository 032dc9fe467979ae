/*
 * Turns shapes in an object's local space into tinted vertices in the space of the canvas and
 * hands them to the painter. Begin sets the transform, tint and visible area that the other calls
 * read, and Use sets the texture and material, so both come before AddQuad or AddTriangle. AddLine
 * chooses its own texture and leaves it set.
 */
#include "engine/ui/draw/UiBatch.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiPoints.h"

namespace gr {

void UiBatch::Begin(const SceneObject& object, const UiState& state) {
    const Mat4& toWorld = object.localToWorld();
    // The state's zoom and shift are folded into the axes and origin, so ToWorld applies them
    // along with the object's transform.
    xAxis_ = Vec2(toWorld[0]) * state.zoom;
    yAxis_ = Vec2(toWorld[1]) * state.zoom;
    origin_ = Vec2(toWorld[3]) * state.zoom + state.shift;
    tint_ = Color(Vec3(state.brightness), state.alpha);
    visible_ = Intersection(screen_, state.clip);
}

float UiBatch::Magnification() const {
    // A scale of 2.5 gives 2 and a scale of 3 gives 4.
    const float scale = std::max({glm::length(xAxis_), glm::length(yAxis_), 1.0f});
    return std::exp2(std::round(std::log2(scale)));
}

bool UiBatch::Shows(const Rect& area) const {
    const Vec2 center = ToWorld(area.center());
    // Half the size of the upright box round the area, however it is turned: 100 by 20 after a
    // quarter turn reaches 10 across and 50 up. The box may show where the area itself does not,
    // so a true answer is not exact.
    const Vec2 reach = (glm::abs(xAxis_) * area.size().x + glm::abs(yAxis_) * area.size().y) / 2.0f;
    return !IsEmpty(Intersection({center - reach, center + reach}, visible_));
}

Vec2 UiBatch::SnapToPixel(Vec2 point) const {
    if (xAxis_ != Vec2(1, 0) || yAxis_ != Vec2(0, 1)) return point;
    // Counted in pixels from the screen's corner. With 2 pixels a unit, 220.6 goes to 221 and the
    // point moves by 0.2 units. Adding 0.49 instead of 0.5 sends a point halfway between two
    // pixels down, even if rounding errors put it slightly over.
    const Vec2 pixel = (ToWorld(point) - screen_.min) * atlas_.pixelsPerUnit();
    return point + (glm::floor(pixel + 0.49f) - pixel) / atlas_.pixelsPerUnit();
}

void UiBatch::Use(const Texture* texture, const Material* material) {
    texture_ = texture;
    material_ = material ? material : &painter_.plainMaterial();
}

Vertex UiBatch::MakeVertex(Corner corner, Color color) const {
    return {Vec3(ToWorld(corner.position), 0), corner.uv, color * tint_};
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

void UiBatch::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    const AtlasRegion& white = atlas_.White();
    Use(white.page, nullptr);
    const Vec2 across = Normalized(Vec3(from.y - to.y, to.x - from.x, 0));
    const float half = width / 2, fade = 0.5f / atlas_.pixelsPerUnit();
    const Color clear(Vec3(color), 0);
    const std::pair<float, Color> edges[] = {
        {-half - fade, clear}, {-half + fade, color}, {half - fade, color}, {half + fade, clear}};
    const auto vertex = [&](Vec2 end, int edge) {
        return MakeVertex({end + across * edges[edge].first, white.uv.center()}, edges[edge].second);
    };
    // Three strips side by side: a fading one, the solid middle and another fading one.
    for (int i = 0; i < 3; ++i) {
        const Vertex corners[] = {vertex(from, i), vertex(from, i + 1), vertex(to, i + 1), vertex(to, i)};
        painter_.DrawQuads(corners, *material_, texture_);
    }
}

}  // namespace gr
