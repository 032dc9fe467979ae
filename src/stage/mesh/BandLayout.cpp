/*
 * Works out the measurements of a band of straight glass segments from an arc's sector, as plain
 * geometry that keeps no state. OfArc picks the path: polygons go to OfPolygon and the rest to
 * OfCircle, after a gap has been taken off a circular arc with a hole. Both paths end with the
 * widths of one segment at its inner and outer edge, by arc length for circles and by chord for
 * polygon sides.
 */
#include "stage/mesh/BandLayout.h"

namespace gr {
namespace {

constexpr float kDegreesPerSegment = 3;

// An arc of d degrees is d * pi * R / 180 long, so the gap has the same length on every radius: 40
// at radius 2 gives 6.37 degrees, or 0.22 units.
float GapDegrees(int interval, float outerRadius) {
    return static_cast<float>(interval) / (kPi * outerRadius);
}

BandLayout OfPolygon(const SectorData& sector, float thickness, int sides) {
    sides = std::max(sides, 1);
    BandLayout band{.Angle = sides > 1 ? 360 : sector.angleDegree, .numberOfSegments = sides};

    // The corners lie on the sector's inner radius.
    const float cornerRadius = sector.innerRadius;
    band.outerCircleRadius = std::cos(glm::radians(band.step()) / 2) * cornerRadius;
    band.innerCircleRadius = band.outerCircleRadius - thickness;
    if (sides == 1 && band.innerCircleRadius != 0) {
        // A side of 180 degrees or more has no distance from the centre, and cannot be built.
        if (band.outerCircleRadius < 1e-3f) return {};
        // Taken off after the radii are set, so the side gets shorter but keeps its distance from
        // the centre.
        band.Angle -= GapDegrees(BandLayout::INTERVAL_SIDE, band.outerCircleRadius);
    }

    // The distance from outer to inner corner along the radius: for a square of thickness 0.2 it
    // is 0.2 / sin(45°) = 0.283.
    const float cornerThickness = std::abs(thickness / std::sin(glm::radians(180 - band.step()) / 2));
    band.distanceBetweenOuterPoints = GetDistanceByRadius(band.step(), cornerRadius);
    band.distanceBetweenInnerPoints = GetDistanceByRadius(band.step(), cornerRadius - cornerThickness);
    return band;
}

}  // namespace

Vec3 PointOnRing(float degrees, float radius) {
    const float angle = glm::radians(degrees);
    return {radius * std::sin(angle), radius * std::cos(angle), 0};
}

float SphericalDistance(Vec3 position1, Vec3 position2, float radius) {
    // The same angle as the arc cosine of the dot product, without its loss of precision at small angles.
    return std::atan2(glm::length(glm::cross(position1, position2)), glm::dot(position1, position2) + 0.0f) * radius;
}

float GetDistanceByRadius(float SegmentAngle, float radius) {
    return glm::distance(PointOnRing(0, radius), PointOnRing(SegmentAngle, radius));
}

// 360 degrees give 120 segments, and 100 give 33 of 3.03 degrees each; an arc of 1 degree rounds
// to none.
BandLayout BandLayout::OfCircle(float innerRadius, float outerRadius, float angle) {
    return OfCircle(innerRadius, outerRadius, angle, std::max(0, RoundToInt(angle / kDegreesPerSegment)));
}

BandLayout BandLayout::OfCircle(float innerRadius, float outerRadius, float angle, int segments) {
    BandLayout band{innerRadius, outerRadius, angle, segments};
    const auto width = [&](float radius) {
        return SphericalDistance(PointOnRing(0, radius), PointOnRing(band.step(), radius), radius);
    };
    band.distanceBetweenInnerPoints = width(innerRadius);
    band.distanceBetweenOuterPoints = width(outerRadius);
    return band;
}

BandLayout BandLayout::OfArc(ShapeTypeEnum shape, const SectorData& sector, float thickness, int sides) {
    if (shape == ShapeTypeEnum::Polygon) return OfPolygon(sector, thickness, sides);
    const bool hasGap = shape == ShapeTypeEnum::Circle && sector.innerRadius != 0;
    const float gap = hasGap ? GapDegrees(INTERVAL_ARC, sector.outRadius) : 0;
    return OfCircle(sector.innerRadius, sector.outRadius, sector.angleDegree - gap);
}

}  // namespace gr
