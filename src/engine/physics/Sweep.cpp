#include "engine/physics/Sweep.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace gr {
namespace {

/// Shapes this close, in world units, touch.
constexpr float kSkin = 0.002f;
constexpr int kMostAdvances = 32;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform At(Vec3 position, Quat rotation = Quat(1, 0, 0, 0)) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

}  // namespace

void Sweep::MeetSphere(Vec3 center, float radius) {
    Meet(btSphereShape(radius), At(center));
}

void Sweep::MeetBox(Vec3 center, Quat rotation, Vec3 size) {
    btBoxShape box(ToBullet(size * 0.5f));
    box.setMargin(0);
    Meet(box, At(center, rotation));
}

void Sweep::MeetTriangle(Vec3 a, Vec3 b, Vec3 c) {
    btTriangleShape triangle(ToBullet(a), ToBullet(b), ToBullet(c));
    triangle.setMargin(0);
    Meet(triangle, btTransform::getIdentity());
}

// Conservative advancement: the sphere can always move until it reaches the plane that separates the two. Bullet's own
// casts do the same but miss shapes that overlap from the start, as one does that has turned into the ball.
void Sweep::Meet(const btConvexShape& shape, const btTransform& placement) {
    const btSphereShape sphere(radius_);
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector detector(&sphere, &shape, &simplex, nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformB = placement;

    const Vec3 travel = to_ - from_;
    float fraction = 0;
    for (int advance = 0; advance < kMostAdvances; ++advance) {
        if (first_ ? fraction >= first_->fraction : fraction > 1) return;
        input.m_transformA = At(from_ + travel * fraction);
        btPointCollector gap;
        detector.getClosestPoints(input, gap, nullptr);

        // There is no result when the sphere's centre is inside the shape.
        const btVector3& away = gap.m_normalOnBInWorld;
        const Vec3 normal = gap.m_hasResult ? Vec3(away.x(), away.y(), away.z()) : -Normalized(travel);
        if (!gap.m_hasResult || gap.m_distance <= kSkin) {
            first_ = {fraction, normal};
            return;
        }
        const float approach = -glm::dot(travel, normal);
        if (approach <= 0) return;
        fraction += (gap.m_distance - kSkin / 2) / approach;
    }
}

}  // namespace gr
