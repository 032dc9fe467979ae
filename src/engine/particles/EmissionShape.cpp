/*
 * Draws a random position and direction for one new particle. `Sample` gets an unscaled start from
 * the shape selected by `from`, then scales the position and mixes randomness into the direction.
 * All random numbers come from the caller's stream.
 */
#include "engine/particles/EmissionShape.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(EmissionShape, void, from, radius, angle, mesh, scale, scatter);

namespace {

EmissionShape::Start OnSurface(const Mesh* mesh, RandomStream& random) {
    if (!mesh || mesh->indices().size() < 3) return {Vec3(), random.Direction()};
    // Each triangle is equally likely whatever its area, so finely divided parts of a mesh emit
    // more.
    const uint32_t* triangle = &mesh->indices()[3 * random.Range(0, static_cast<int>(mesh->indices().size() / 3))];
    const Vec3 corner = mesh->positions()[triangle[0]];
    const Vec3 first = mesh->positions()[triangle[1]] - corner;
    const Vec3 second = mesh->positions()[triangle[2]] - corner;
    Vec2 share{random.Unit(), random.Unit()};
    // Folds the far half of the parallelogram back into the triangle: (0.7, 0.6) becomes (0.3,
    // 0.4).
    if (share.x + share.y > 1) share = 1.0f - share;
    return {corner + first * share.x + second * share.y, Normalized(glm::cross(Normalized(first), Normalized(second)))};
}

EmissionShape::Start Unscaled(const EmissionShape& shape, RandomStream& random) {
    const Vec3 forward(0, 0, 1);
    const float distance = random.Range(shape.radius.x, shape.radius.y);
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec3 outward(std::cos(turn), std::sin(turn), 0);
    switch (shape.from) {
        case EmitFrom::Sphere: {
            const Vec3 direction = random.Direction();
            return {direction * distance, direction};
        }
        case EmitFrom::Circle:
            return {outward * distance, outward};
        case EmitFrom::Cone: {
            // The root keeps directions from crowding around the axis: with an angle of 20, a draw
            // of 0.25 leans 10 degrees.
            const float lean = glm::radians(shape.angle) * std::sqrt(random.Unit());
            return {outward * distance, outward * std::sin(lean) + forward * std::cos(lean)};
        }
        case EmitFrom::Box:
            return {Vec3{random.Unit(), random.Unit(), random.Unit()} - 0.5f, forward};
        case EmitFrom::Mesh:
            return OnSurface(shape.mesh.get(), random);
    }
    return {};
}

}  // namespace

EmissionShape::Start EmissionShape::Sample(RandomStream& random) const {
    const Start start = Unscaled(*this, random);
    // Only the position is scaled; a stretched shape keeps its directions.
    return {start.position * scale,
            scatter > 0 ? Normalized(Lerp(start.direction, random.Direction(), scatter)) : start.direction};
}

}  // namespace gr
