/*
 * Checks mesh building by numbers that can be worked out on paper: volumes for the solids, and
 * bounds, indices and normals for a mesh joined from parts. No engine is started, as this is plain
 * geometry.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshShape.h"
#include "support/MeshVolume.h"

namespace gr {
namespace {

TEST(MeshTest, SolidsAreClosedAndFaceOutward) {
    // The radius reaches to the corners: the cube's edge is 2 / sqrt(3), and its cube is 1.5396.
    // For the torus, thickness is the tube's full width, so its volume is 2 * pi^2 * 0.25^2 =
    // 1.2337.
    const std::pair<ShapeKind, float> unitSolids[] = {
        {ShapeKind::Tetrahedron, 0.5132f},  {ShapeKind::Cube, 1.5396f},        {ShapeKind::Octahedron, 1.3333f},
        {ShapeKind::Dodecahedron, 2.7852f}, {ShapeKind::Icosahedron, 2.5362f}, {ShapeKind::Sphere, 4.1888f},
        {ShapeKind::Torus, 1.2337f}};
    for (const auto& [kind, volume] : unitSolids) {
        const MeshShape shape{
            .shape = kind, .radius = 1, .thickness = 0.5f, .segments = 96, .rings = 64, .bevel = 0.2f};
        EXPECT_NEAR(Volume(shape.Build()), volume, 0.01f) << EnumName(kind);
    }
}

TEST(MeshTest, CombiningMovesPartsAndKeepsTheListsInStep) {
    const MeshData bare{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .indices = {0, 1, 2}};
    Mesh mesh(bare);
    EXPECT_EQ(mesh.bounds().max, Vec3(1, 1, 0));
    const uint64_t version = mesh.version();

    MeshData& data = mesh.Edit();
    // The default shape is a unit quad with 4 corners. Moved by 5, it reaches x 5.5.
    data.Append(MeshShape().Build(), glm::translate(Mat4(1), Vec3(5, 0, 2)));
    data.Append(bare);
    data.RecalculateNormals();
    data.RecalculateTangents();

    EXPECT_NE(mesh.version(), version);
    EXPECT_EQ(mesh.bounds().max, Vec3(5.5f, 1, 2));
    // The last part starts after 3 + 4 vertices, so its index 2 becomes 9.
    EXPECT_EQ(data.indices.back(), 9u);
    // The bare triangles bring no texture coordinates, yet the list is filled up to one entry per
    // vertex.
    EXPECT_EQ(data.uvs.size(), 10u);
    EXPECT_EQ(data.normals, std::vector(10, Vec3(0, 0, -1)));
    EXPECT_EQ(Vec3(data.tangents[3]), Vec3(1, 0, 0));
    EXPECT_EQ(Vec3(data.tangents[0]), Vec3(0)) << "no texture coordinates, and no NaN";
}

}  // namespace
}  // namespace gr
