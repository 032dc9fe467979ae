/*
 * Checks the glass arcs of a ring from plain numbers up to pixels: the layout of a band, the
 * vertices and volume of its mesh, and whole CircleMaker3D objects with their colliders, drawing,
 * pooling and animations. Build spawns a ring with a nested arc and maker at x = 5, and both
 * GlassAt and the test camera look at that place along z. Tests that build several rings hide or
 * destroy each one before the next.
 */
#include "stage/mesh/CircleMaker3D.h"

#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "stage/mesh/C3SegmentPool.h"
#include "stage/mesh/SegmentGeometry.h"
#include "support/EngineFixture.h"
#include "support/MeshVolume.h"

namespace gr {
namespace {

// The band is 0.15 wide and its middle lies at radius 0.8, where the tests below probe it.
const SectorData kInnerRing(0.725f, 0.875f, 360);

SectorData Slice(float degrees) {
    return {kInnerRing.innerRadius, kInnerRing.outRadius, degrees};
}

TEST(BandLayoutTest, GapsAndSegmentCounts) {
    const BandLayout whole = BandLayout::OfArc(ShapeTypeEnum::Circle, kInnerRing, 0.15f, 1);
    // The gap takes 14.55 of the 360 degrees, and steps of 3 degrees fit 115 times into the rest.
    // The disc below has no gap and gets 360 / 3 = 120.
    EXPECT_NEAR(whole.Angle, 345.45f, 0.01f);
    EXPECT_EQ(whole.numberOfSegments, 115);

    const BandLayout disc = BandLayout::OfArc(ShapeTypeEnum::Circle, {0, 0.6f, 360}, 0.15f, 1);
    EXPECT_EQ(disc.numberOfSegments, 120);
    EXPECT_EQ(disc.distanceBetweenInnerPoints, 0);

    const BandLayout hexagon = BandLayout::OfArc(ShapeTypeEnum::Polygon, Slice(60), 0.15f, 6);
    EXPECT_EQ(hexagon.Angle, 360);
    // The inner radius serves as the hexagon's corner radius, which equals its side. The middle of
    // a side is then 0.725 * 0.866 = 0.628 from the centre.
    EXPECT_NEAR(hexagon.outerCircleRadius, 0.725f * std::sqrt(3.0f) / 2, 1e-5);
    EXPECT_NEAR(hexagon.distanceBetweenOuterPoints, 0.725f, 1e-5);

    // 7.5 / 3 = 2.5 is cut to two segments. An arc of 10 degrees is shorter than its gap and must
    // yield 0, not a negative count.
    EXPECT_EQ(BandLayout::OfCircle(1, 2, 7.5f).numberOfSegments, 2);
    EXPECT_EQ(BandLayout::OfArc(ShapeTypeEnum::Circle, Slice(10), 0.15f, 1).numberOfSegments, 0);
    EXPECT_EQ(BandLayout::OfArc(ShapeTypeEnum::Polygon, Slice(180), 0.15f, 1).numberOfSegments, 0);
}

TEST(SegmentGeometryTest, VertexAndTriangleCounts) {
    MeshData mesh;
    const auto counts = [&] { return std::pair<int, int>(mesh.positions.size(), mesh.indices.size() / 3); };
    BuildSegment(mesh, {1, 0, 1, 1});
    EXPECT_EQ(counts(), std::pair(24, 8));
    BuildSegment(mesh, {1, 1, 1, 1});
    EXPECT_EQ(counts(), std::pair(40, 14));
    BuildSegment(mesh, {1, 1, 1, 1, true});
    EXPECT_EQ(counts(), std::pair(50, 24));
    EXPECT_NEAR(Volume(mesh), 1.01f, 0.002f);
    // The count falls from 50 to 28 vertices although the mesh is the same one, because the
    // builder replaces what the mesh held.
    DrawCircleHalf_front(mesh, {1, 1});
    EXPECT_EQ(counts(), std::pair(28, 24));
}

class CircleMaker3DTest : public EngineFixture {
protected:
    CircleMaker3D& Build(ShapeTypeEnum shape, float degrees) {
        if (C3SegmentPool::instanceIsNull()) Scene::Spawn("Scene/Pools");
        SceneObject& ring = Spawn(R"({"position": [5, 0, 0], "children": [
            {"name": "arc", "children": [{"name": "maker", "CircleMaker3D": {}}]}]})");
        CircleMaker3D& maker = *ring.GetInChildren<CircleMaker3D>();
        maker.CreateBySectorData(shape, Slice(degrees), glass, 0.15f, 0.15f, 1);
        return maker;
    }

    static bool GlassAt(float degrees) {
        // The ray runs from z = -1 to z = 1, through the whole depth of the glass at the middle of
        // the band.
        return Physics::Raycast(Vec3(5, 0, -1) + PointOnRing(degrees, 0.8f), {0, 0, 1}, 2).has_value();
    }

    std::shared_ptr<Material> glass = std::make_shared<Material>();
};

TEST_F(CircleMaker3DTest, AnArcIsAClosedSolidWithRoundEndsThatRunsClockwise) {
    const CircleMaker3D& maker = Build(ShapeTypeEnum::Circle, 90);
    // Arc length at the middle radius times the width is the exact area of a ring sector, and the
    // two round ends make one disc of radius 0.075. A band of 75 degrees would give (0.157 +
    // 0.018) * 0.16 = 0.028.
    const float band = glm::radians(maker.layout().Angle) * 0.8f * 0.15f;
    const float caps = kPi * 0.075f * 0.075f;
    EXPECT_NEAR(Volume(maker.circleMeshFilter->mesh->data()), (band + caps) * 0.16f, 0.0005f);

    for (const float inside : {-6.0f, 40.0f, 78.0f}) EXPECT_TRUE(GlassAt(inside)) << inside;
    for (const float outside : {-8.0f, 81.0f, 200.0f}) EXPECT_FALSE(GlassAt(outside)) << outside;
}

TEST_F(CircleMaker3DTest, GlassIsDrawnWhereABallMeetsIt) {
    Screen::Get().Resize({200, 200});
    // From 40 units away this angle spans 2 * 40 * tan(1.432 degrees) = 2 units, spread over the
    // 200 pixels.
    Spawn(R"({"position": [5, 0, -40], "Camera": {"fieldOfView": 2.864}})");  // 100 pixels to a unit
    glass = std::make_shared<Material>(Shader::Find("Custom/MyGlassLow"));
    glass->SetColor("_ColorGlass", kWhite);

    struct Case {
        ShapeTypeEnum shape;
        float degrees;
        float turn;
        /// Pixels that only one of the two covers, for each that both do: a small piece is mostly edge.
        float misses;
    };
    // 18 degrees on the inner ring leave one segment, shorter than it is wide: 5 by 15 pixels.
    for (const auto& [shape, degrees, turn, misses] : {Case{ShapeTypeEnum::Circle, 90, 0, 0.05f},
                                                       {ShapeTypeEnum::Circle, 90, 180, 0.05f},
                                                       {ShapeTypeEnum::Polygon, 90, 0, 0.05f},
                                                       {ShapeTypeEnum::Circle, 18, 0, 0.35f}}) {
        SCOPED_TRACE(fmt::format("{} of {} degrees, turned {}", EnumName(shape), degrees, turn));
        CircleMaker3D& maker = Build(shape, degrees);
        maker.object().Rotate({0, turn, 0});
        const Bitmap picture = Graphics::Get().Capture();
        int both = 0, onlyOne = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                // Aims at the centre of the pixel: x = 0 gives 4.005 and x = 199 gives 5.995, on
                // either side of the ring's 5. Rows count downward, so y is subtracted.
                const Vec3 point = Vec3(400.5f + static_cast<float>(x), 99.5f - static_cast<float>(y), -100) / 100.0f;
                const bool solid = Physics::Raycast(point, {0, 0, 1}, 2).has_value();
                const bool drawn = picture.At(x, y).b > 0.5f;
                both += solid && drawn;
                onlyOne += solid != drawn;
            }
        }
        EXPECT_GT(both, 60);
        EXPECT_LT(static_cast<float>(onlyOne), static_cast<float>(both) * misses);
        // The next case builds at the same place, so this piece must no longer be drawn or hit
        // there.
        maker.object().SetActive(false);
    }
}

TEST_F(CircleMaker3DTest, ABreakingArcKeepsTheTurnItWasGiven) {
    // A side of a pentagon, a whole pentagon and a circle arc, each turned as its ring would turn it.
    struct Case {
        ShapeTypeEnum shape;
        float degrees;
        int sides;
        float turn;
    };
    for (const auto& [shape, degrees, sides, turn] : {Case{ShapeTypeEnum::Polygon, 72, 1, -36},
                                                      {ShapeTypeEnum::Polygon, 72, 5, -36},
                                                      {ShapeTypeEnum::Circle, 40, 1, 0}}) {
        SCOPED_TRACE(fmt::format("{} of {} degrees, {} side(s)", EnumName(shape), degrees, sides));
        CircleMaker3D& maker = Build(shape, degrees);
        maker.CreateBySectorData(shape, Slice(degrees), glass, 0.15f, 0.15f, sides);
        maker.circleMeshFilter->object().SetLocalEulerAngles({0, 0, turn});
        // Follows a point away from the axis, so that a lost turn moves it: 36 degrees at radius
        // 0.8 shift it by about 0.49.
        const auto corner = [&] { return maker.circleMeshFilter->object().ToWorld(Vec3(0, 0.8f, 0)); };
        const Vec3 before = corner();

        maker.UpdateSize(0.3f, 0.3f, glass);
        Frames(1);
        EXPECT_NEAR(glm::distance(corner(), before), 0, 1e-5f);
        Run(0.1f);
        EXPECT_NEAR(glm::distance(corner(), before), 0, 1e-5f);
        maker.object().parent()->parent()->SetActive(false);
    }
}

TEST_F(CircleMaker3DTest, PooledPartsAreReusedByTheNextArc) {
    size_t objects = 0;
    for (int round = 0; round < 3; ++round) {
        CircleMaker3D& maker = Build(ShapeTypeEnum::Circle, 360);
        EXPECT_TRUE(GlassAt(100));
        for (SceneObject* marker : maker.GetVertexPoint(4)) {
            C3SegmentPool::instance().BackNullObj(*marker);
            // The second return must have no effect. A marker stored twice would be handed out
            // twice, and the last check would then find two equal addresses.
            C3SegmentPool::instance().BackNullObj(*marker);
        }
        maker.circleMeshFilter->object().SetActive(false);
        maker.BackBoundary();
        maker.object().parent()->parent()->Destroy();
        Frames();
        // Each Spawn leaves its template behind, with a ring, an arc and a maker. Any growth
        // beyond these three would be parts made anew instead of taken from the pool.
        const size_t kTemplateObjects = 3;
        if (round > 0) {
            EXPECT_EQ(Scene::Get().objectCount(), objects + kTemplateObjects);
        }
        objects = Scene::Get().objectCount();
    }
    EXPECT_NE(&C3SegmentPool::instance().GetNullObject(), &C3SegmentPool::instance().GetNullObject());
}

TEST_F(CircleMaker3DTest, FadesInAndBreaksWithoutTouchingTheBreakMaterial) {
    glass->SetFloat("_Transparency", 0.8f);
    CircleMaker3D& maker = Build(ShapeTypeEnum::Polygon, 60);
    Frames();
    maker.BeforePlayOpen();
    maker.PlayOpen();
    EXPECT_LT(glass->GetFloat("_Transparency"), 0.2f);
    Run(0.2f);
    EXPECT_EQ(glass->GetFloat("_Transparency"), 0.8f);

    const auto flash = std::make_shared<Material>();
    maker.UpdateSize(0.3f, 0.3f, flash);
    Run(0.1f);
    EXPECT_TRUE(maker.object().active());
    EXPECT_GT(maker.circleMeshFilter->mesh->bounds().size().z, 0.22f);
    Run(0.15f);
    EXPECT_FALSE(maker.object().parent()->active());
    // A material can be shared, as this one is with the test, so the break must not write its tint
    // into it.
    EXPECT_FALSE(flash->Has("_TintColor"));
}

}  // namespace
}  // namespace gr
