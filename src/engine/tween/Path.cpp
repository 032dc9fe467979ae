/*
 * Flattens a route into straight pieces and stores the distance from the start to each point, so
 * that At can turn a fraction of the length into a position. There is at least one point, even for
 * empty input, and At relies on that.
 */
#include "engine/tween/Path.h"

#include <glm/gtx/spline.hpp>

namespace gr {

Path::Path(std::span<const Vec3> points, PathKind kind, int resolution) {
    Append(points.empty() ? Vec3(0) : points.front());
    const int pieces = kind == PathKind::CatmullRom ? resolution : 1;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3& from = points[i - 1];
        const Vec3& to = points[i];
        // The missing neighbours at both ends continue the first and last span.
        const Vec3 before = i >= 2 ? points[i - 2] : 2.0f * from - to;
        const Vec3 after = i + 1 < points.size() ? points[i + 1] : 2.0f * to - from;
        for (int piece = 1; piece < pieces; ++piece)
            Append(glm::catmullRom(before, from, to, after, static_cast<float>(piece) / static_cast<float>(pieces)));
        Append(to);
    }
}

void Path::Append(Vec3 point) {
    distances_.push_back(points_.empty() ? 0 : distances_.back() + glm::distance(points_.back(), point));
    points_.push_back(point);
}

Vec3 Path::At(float fraction) const {
    const float distance = Clamp01(fraction) * distances_.back();
    // Finds the first point strictly farther along, which passes over repeated points and keeps
    // the divisor below above zero. With distances 0, 2 and 10, a fraction of 0.5 gives 5, so the
    // position is 0.375 of the way from the second point to the third. At the full length there is
    // no such point.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    if (next == points_.size()) return points_.back();
    const float within = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return Lerp(points_[next - 1], points_[next], within);
}

}  // namespace gr
