#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

class btConvexShape;
class btTransform;

namespace gr {

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

/// A sphere moving along a straight line, and the first of the shapes it is shown that it touches. All in world space.
class Sweep {
public:
    struct Touch {
        /// How far along the line; 0 if they overlap from the start.
        float fraction;
        /// Out of the shape, towards the sphere.
        Vec3 normal;
    };

    Sweep(Vec3 from, Vec3 to, float radius) : from_(from), to_(to), radius_(radius) {}

    void MeetSphere(Vec3 center, float radius);
    void MeetBox(Vec3 center, Quat rotation, Vec3 size);
    void MeetTriangle(Vec3 a, Vec3 b, Vec3 c);

    const std::optional<Touch>& first() const { return first_; }

private:
    void Meet(const btConvexShape& shape, const btTransform& placement);

    Vec3 from_;
    Vec3 to_;
    float radius_;
    std::optional<Touch> first_;
};

}  // namespace gr
