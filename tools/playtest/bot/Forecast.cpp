/*
 * Walks the ball along the straight line from muzzle to centre and answers with the first glass
 * found within reach, or with the centre if none is. For each step Forecast turns the distance
 * into a time, NearRing carries the point back into the ring's present frame, and DistanceTo
 * measures from there to the ring's arcs. Pulse::Turned tells how far a ring has turned by that
 * time.
 */
#include "playtest/bot/Forecast.h"

namespace gr {
namespace {

/// World units between the points at which the ball's path is tried.
constexpr float kStride = 0.04f;
/// Allows for that stride, and for the rings' moving in whole frames.
constexpr float kGrazing = 0.012f;

Vec3 Turn(Vec3 point, float degrees) {
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    return {c * point.x - s * point.y, s * point.x + c * point.y, point.z};
}

/// Where a point of the world lies in the frame that the ring will have at `time`, if that is near its glass.
std::optional<Vec3> NearRing(const SeenLevel& level, const SeenRing& ring, Vec3 point, float reach, float time) {
    if (ring.host) {
        const SeenRing& host = level.rings[*ring.host];
        const Vec4 middle = ring.toWorld[3];
        // A nested ring rides round its host, so the point is moved back by the shift of the
        // ring's middle and the ring's present matrix still serves.
        point -=
            Vec3(host.toWorld * Vec4(Turn(host.fromWorld * middle, host.speed * host.pulse.Turned(time)), 1) - middle);
    }
    const Vec3 local = ring.fromWorld * Vec4(point, 1);
    const float radius = glm::length(local);
    if (radius < ring.nearest - reach || radius > ring.farthest + reach) return std::nullopt;
    // The point turns back instead of the ring turning on: after a turn of 90 degrees, (0, 1) is
    // tried as (1, 0).
    return Turn(local, -ring.speed * ring.pulse.Turned(time));
}

}  // namespace

float SeenArc::DistanceTo(Vec2 point) const {
    if (line == Line::Point) return glm::length(point) - halfThickness;
    if (line == Line::Straight)
        return glm::distance(point, glm::clamp(point, {from, radius - halfThickness}, {to, radius + halfThickness}));

    const float middle = (from + to) / 2;
    // Measuring from the arc's middle keeps an arc across the 180 degree seam whole: for 170 to
    // 190, a point at -175 comes out 5 past the middle, so at 185.
    const float offMiddle = std::remainder(glm::degrees(std::atan2(point.x, point.y)) - middle, 360.0f);
    const float nearest = glm::radians(std::clamp(middle + offMiddle, from, to));
    return glm::distance(point, radius * Vec2(std::sin(nearest), std::cos(nearest))) - halfThickness;
}

float Pulse::Turned(float time) const {
    if (time <= holdsFor || rate <= 0) return factor * time;
    // With factor 1 held for 2 s, target 3 and rate 1, a time of 5 gives a ramp of 2 s and 1*2 +
    // 2*2 + 3*1 = 9.
    const float ramp = std::min(time - holdsFor, std::abs(target - factor) / rate);
    const float reached = factor + std::copysign(rate * ramp, target - factor);
    return factor * holdsFor + (factor + reached) / 2 * ramp + reached * (time - holdsFor - ramp);
}

// The outcome's ring points into `level.rings`, so it holds only until that vector changes.
Outcome Forecast(const SeenLevel& level, float fireTime) {
    const Vec3 direction = Normalized(level.centre - level.muzzle);
    const float length = glm::distance(level.centre, level.muzzle) - level.centreRadius - level.ballRadius;

    bool certain = true;
    for (int step = 0; static_cast<float>(step) * kStride < length; ++step) {
        const float travelled = static_cast<float>(step) * kStride;
        const float time = fireTime + travelled / level.ballSpeed;
        for (const SeenRing& ring : level.rings) {
            const float reach = (level.ballRadius + kGrazing) * glm::length(Vec3(ring.fromWorld[0]));
            const auto point = NearRing(level, ring, level.muzzle + direction * travelled, reach, time);
            if (!point) continue;
            certain &= time < ring.steadyFor;
            for (const SeenArc& arc : ring.arcs)
                if (arc.DistanceTo(arc.fromRing * Vec4(*point, 1)) < reach)
                    return {arc.kind, &ring, certain && time < arc.steadyFor};
        }
    }
    return {Kind::centre, nullptr, certain};
}

}  // namespace gr
