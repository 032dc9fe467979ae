#include "stage/mesh/SegmentGeometry.h"

#include "data/ConstData.h"

namespace gr {
namespace {

// The base point of each vertex, a face to a line. Faces share no vertices, so their edges stay sharp.
constexpr uint8_t kPrism[] = {
    0, 1, 2, 3,  // inner edge
    7, 4, 0, 3,  // left side
    4, 5, 1, 0,  // back
    6, 7, 3, 2,  // plain front
    5, 6, 2, 1,  // right side
    7, 6, 5, 4,  // outer edge
};
constexpr uint8_t kBevel[] = {
    6,  7,  11, 10,  // upper chamfer
    9,  8,  3,  2,   // lower chamfer
    13, 12, 8,  9,   // lower front
    10, 11, 12, 13,  // upper front
};
constexpr uint8_t kClosingFans[] = {
    11, 7,  3,  8, 12,  // left
    6,  10, 13, 9, 2,   // right
};

/// How far the line along the middle of the front stands out from its edges.
constexpr float kRidge = 0.001f;
/// The extent of the texture coordinates along a cap's strips.
constexpr float kCapStrip = 0.05f;

std::array<Vec3, 14> BasePoints(const SegmentShape& shape) {
    const float a = shape.innerWidth / 2, t = shape.outerWidth / 2, b = shape.height / 2, c = shape.depth / 2;
    const float bevel = OFFSET_BOUNDRAY;
    const float slant = shape.height > 0 ? bevel * (t - a) / shape.height : 0;
    const Vec3 innerRight(a + slant, -b + bevel, -c - bevel);
    const Vec3 outerRight(t, b - bevel, -c - bevel);
    const Vec3 ridgeRight = (innerRight + outerRight) / 2.0f - Vec3(0, 0, kRidge);
    const Vec3 mirror(-1, 1, 1);
    // clang-format off
    return {{{-a, -b, c}, {a, -b, c}, {a, -b, -c}, {-a, -b, -c},
             {-t,  b, c}, {t,  b, c}, {t,  b, -c}, {-t,  b, -c},
             innerRight * mirror, innerRight, outerRight, outerRight * mirror,
             ridgeRight * mirror, ridgeRight}};
    // clang-format on
}

/// Adds a half circle of vertices and returns the index of the first. `uv` takes a vertex and its share of the way.
template <class Uv>
uint32_t AddRim(MeshData& mesh, const CapShape& cap, float radius, float z, Uv uv) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (int k = 0; k <= cap.steps; ++k) {
        const float along = static_cast<float>(k) / static_cast<float>(cap.steps);
        const Vec3 point(radius * std::cos(along * kPi), radius * std::sin(along * kPi), z);
        mesh.positions.push_back(point);
        mesh.uvs.push_back(uv(point, along));
    }
    return first;
}

void BuildFan(MeshData& mesh, const CapShape& cap, float radius, float z) {
    mesh.Clear();
    mesh.positions.emplace_back(0, 0, z);
    mesh.uvs.emplace_back(0.5f);
    const uint32_t rim =
        AddRim(mesh, cap, radius, z, [&](Vec3 point, float) { return 0.5f + Vec2(point) / (2 * cap.radius); });
    for (uint32_t e = rim; e < rim + cap.steps; ++e) mesh.indices.insert(mesh.indices.end(), {0, e + 1, e});
}

}  // namespace

void BuildSegment(MeshData& mesh, const SegmentShape& shape) {
    const std::array<Vec3, 14> base = BasePoints(shape);
    const auto addVertices = [&](std::span<const uint8_t> points) {
        for (const uint8_t point : points) mesh.positions.push_back(base[point]);
    };
    const auto setTriangles = [&](const auto& table) { mesh.indices.assign(std::begin(table), std::end(table)); };
    const bool bevelled = shape.innerWidth != 0;

    mesh.Clear();
    addVertices(kPrism);
    if (bevelled) addVertices(kBevel);
    if (shape.closed) addVertices(kClosingFans);

    if (!bevelled)
        setTriangles(ConstData::triangles_nomal);
    else if (shape.closed)
        setTriangles(ConstData::triangles_left_right);
    else
        setTriangles(ConstData::triangles_special);
}

void DrawCircleHalf_front(MeshData& mesh, const CapShape& cap) {
    const float inset = cap.radius - OFFSET_BOUNDRAY;
    const float proud = -cap.depth / 2 - OFFSET_BOUNDRAY;
    BuildFan(mesh, cap, inset, proud);
    uint32_t p = AddRim(mesh, cap, inset, proud, [](Vec3, float) { return Vec2(0); });
    uint32_t q = AddRim(mesh, cap, cap.radius, -cap.depth / 2, [](Vec3, float) { return Vec2(0, kCapStrip); });
    for (int k = 0; k < cap.steps; ++k, ++p, ++q)
        mesh.indices.insert(mesh.indices.end(), {p, p + 1, q, q, p + 1, q + 1});
}

void DrawCircleHalf(MeshData& mesh, const CapShape& cap) {
    BuildFan(mesh, cap, cap.radius, -cap.depth / 2);
}

void DrawCircleBoundray(MeshData& mesh, const CapShape& cap) {
    const auto strip = [](float v) { return [v](Vec3, float along) { return Vec2(along * kCapStrip, v); }; };
    mesh.Clear();
    uint32_t back = AddRim(mesh, cap, cap.radius, cap.depth / 2, strip(0));
    uint32_t front = AddRim(mesh, cap, cap.radius, -cap.depth / 2, strip(kCapStrip));
    for (int k = 0; k < cap.steps; ++k, ++back, ++front)
        mesh.indices.insert(mesh.indices.end(), {back, front, front + 1, back, front + 1, back + 1});
}

}  // namespace gr
