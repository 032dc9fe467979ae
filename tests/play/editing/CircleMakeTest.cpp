/*
 * Checks the mesh of a ring sector by its end points, counts, uvs and normals.
 */
#include <gtest/gtest.h>

#include "play/editing/CircleMake.h"

namespace gr {
namespace {

TEST(CircleMakeTest, LeavesAGapInARingAndFacesTheViewer) {
    const MeshData sector = CircleMake::CreateMesh({10, 20, 92})->data();
    // Eight points are four pairs, so three quads and 18 indices.
    ASSERT_EQ(sector.positions.size(), 8u);
    EXPECT_LT(glm::distance(sector.positions.front(), Vec3(0, 20, 0)), 1e-4f);
    EXPECT_EQ(sector.positions.back(), Vec3(10, 0, 0));
    // 0.5 + 10 / 20 / 2 = 0.75.
    EXPECT_EQ(sector.uvs.back(), Vec2(0.75f, 0.5f));
    EXPECT_EQ(sector.indices.size(), 18u);
    for (const Vec3& normal : sector.normals) EXPECT_NEAR(normal.z, -1, 1e-4f);

    EXPECT_TRUE(CircleMake::CreateMesh({1, 2, 90})->indices().empty());
}

}  // namespace
}  // namespace gr
