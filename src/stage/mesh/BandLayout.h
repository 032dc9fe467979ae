#pragma once

#include "data/levels/LevelEnums.h"
#include "data/levels/SectorData.h"
#include "engine/core/Math.h"

namespace gr {

/// The point of a ring at an angle in degrees, clockwise from +y as the viewer sees it.
Vec3 PointOnRing(float degrees, float radius);

/// The length of the arc between two directions on that radius; 0 if one of them is the origin.
float SphericalDistance(Vec3 position1, Vec3 position2, float radius);
/// The chord of an angle in degrees.
float GetDistanceByRadius(float SegmentAngle, float radius);

/// The measurements of a band of glass that is made of equal straight segments. Segment i is centred at i steps.
struct BandLayout {
    /// The gap after an arc, as its length on the outer radius times 180. The end caps fill most of a circle's.
    static constexpr int INTERVAL_ARC = 40;
    static constexpr int INTERVAL_SIDE = 15;

    float innerCircleRadius = 0;
    float outerCircleRadius = 0;
    /// Degrees, without the gap.
    float Angle = 30;
    int numberOfSegments = 0;
    float distanceBetweenInnerPoints = 0;
    float distanceBetweenOuterPoints = 0;

    /// A circular band with a segment to about every three degrees, and no gap.
    static BandLayout OfCircle(float innerRadius, float outerRadius, float angle);
    static BandLayout OfCircle(float innerRadius, float outerRadius, float angle, int segments);
    /// An arc of a ring. `thickness` and `sides` count for polygons only; with several sides the arc is the whole ring.
    static BandLayout OfArc(ShapeTypeEnum shape, const SectorData& sector, float thickness, int sides);

    float actualRadius() const { return (innerCircleRadius + outerCircleRadius) / 2; }
    float distanceBetweenInnerAndOuterPoints() const { return std::abs(outerCircleRadius - innerCircleRadius); }
    float step() const { return numberOfSegments > 0 ? Angle / static_cast<float>(numberOfSegments) : 0; }
    Vec3 MiddlePoint(int segment) const { return PointOnRing(step() * static_cast<float>(segment), actualRadius()); }
};

}  // namespace gr
