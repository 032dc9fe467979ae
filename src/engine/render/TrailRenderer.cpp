/*
 * Records where an object has been and draws that path as a strip of quads. OnLateUpdate drops
 * expired points and adds the current position; Draw turns each point into an edge across the path
 * and joins neighbouring edges.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(TrailRenderer, Renderer, time, startWidth, endWidth, startColor, endColor, Clear);

namespace {

constexpr size_t kMostPoints = 128;
constexpr float kShortestStep = 0.01f;

}  // namespace

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Points from before it was disabled would otherwise be joined to the new position.
    Clear();
    points_.reserve(kMostPoints);
}

void TrailRenderer::OnLateUpdate() {
    const double now = Clock::Now();
    // Expiry comes before the distance check, so the trail of a resting object still shrinks.
    std::erase_if(points_, [&](const Point& point) { return now - point.time >= time; });
    const Vec3 position = object().position();
    if (time <= 0 || (!points_.empty() && glm::distance(points_.back().position, position) < kShortestStep)) return;
    if (points_.size() == kMostPoints) points_.erase(points_.begin());
    points_.push_back({position, now});
}

void TrailRenderer::Draw(Painter& painter) {
    if (!material || points_.size() < 2) return;
    const Vec3 lineOfSight = painter.camera().object().rotation() * Vec3(0, 0, 1);
    const float scale = std::abs(object().worldScale().x);
    const size_t last = points_.size() - 1;

    const auto edgeAt = [&](size_t i) {
        // The oldest point has u = 1 and the newest 0; of five points, the second has 1 - 1/4 =
        // 0.75. Draw's check for two points keeps `last` above zero.
        const float u = 1 - static_cast<float>(i) / static_cast<float>(last);
        // The direction runs between both neighbours, so bends are shared evenly; the end points
        // use their single neighbour.
        const Vec3 along = points_[std::min(i + 1, last)].position - points_[i == 0 ? 0 : i - 1].position;
        const Vec3 side = Normalized(glm::cross(along, lineOfSight)) * (Lerp(startWidth, endWidth, u) * scale / 2);
        const Color color = Lerp(startColor, endColor, u);
        return std::pair(Vertex{points_[i].position - side, {u, 0}, color},
                         Vertex{points_[i].position + side, {u, 1}, color});
    };
    auto behind = edgeAt(0);
    for (size_t i = 1; i <= last; ++i) {
        const auto ahead = edgeAt(i);
        painter.DrawQuads(std::array{behind.first, ahead.first, ahead.second, behind.second}, *material);
        behind = ahead;
    }
}

}  // namespace gr
