#include "stage/mesh/CircleMaker3D.h"

#include "engine/physics/Physics.h"
#include "stage/mesh/C3SegmentPool.h"
#include "stage/mesh/SegmentGeometry.h"
#include "stage/mesh/SlabRenderer.h"
#include "support/EngineFixture.h"
#include "support/MeshVolume.h"

namespace gr {
namespace {

const SectorData kInnerRing(0.725f, 0.875f, 360);

SectorData Slice(float degrees) {
    return {kInnerRing.innerRadius, kInnerRing.outRadius, degrees};
}

TEST(BandLayoutTest, GapsAndSegmentCounts) {
    const BandLayout whole = BandLayout::OfArc(ShapeTypeEnum::Circle, kInnerRing, 0.15f, 1);
    EXPECT_NEAR(whole.Angle, 345.45f, 0.01f);
    EXPECT_EQ(whole.numberOfSegments, 115);

    const BandLayout disc = BandLayout::OfArc(ShapeTypeEnum::Circle, {0, 0.6f, 360}, 0.15f, 1);
    EXPECT_EQ(disc.numberOfSegments, 120);
    EXPECT_EQ(disc.distanceBetweenInnerPoints, 0);

    const BandLayout hexagon = BandLayout::OfArc(ShapeTypeEnum::Polygon, Slice(60), 0.15f, 6);
    EXPECT_EQ(hexagon.Angle, 360);
    EXPECT_NEAR(hexagon.outerCircleRadius, 0.725f * std::sqrt(3.0f) / 2, 1e-5);
    EXPECT_NEAR(hexagon.distanceBetweenOuterPoints, 0.725f, 1e-5);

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
        return Physics::Raycast(Vec3(5, 0, -1) + PointOnRing(degrees, 0.8f), {0, 0, 1}, 2).has_value();
    }

    std::shared_ptr<Material> glass = std::make_shared<Material>();
};

TEST_F(CircleMaker3DTest, AnArcIsAClosedSolidWithRoundEndsThatRunsClockwise) {
    const CircleMaker3D& maker = Build(ShapeTypeEnum::Circle, 90);
    const float band = glm::radians(maker.layout().Angle) * 0.8f * 0.15f;
    const float caps = kPi * 0.075f * 0.075f;
    EXPECT_NEAR(Volume(maker.circleMeshFilter->mesh->data()), (band + caps) * 0.16f, 0.0005f);

    for (const float inside : {-6.0f, 40.0f, 78.0f}) EXPECT_TRUE(GlassAt(inside)) << inside;
    for (const float outside : {-8.0f, 81.0f, 200.0f}) EXPECT_FALSE(GlassAt(outside)) << outside;
}

TEST_F(CircleMaker3DTest, AnArcIsDrawnWithAFifthOfItsVerticesAndTheSameShape) {
    const MeshData& built = Build(ShapeTypeEnum::Circle, 90).circleMeshFilter->mesh->data();
    MeshData drawn;
    RoundSlab(built, drawn);
    EXPECT_LT(drawn.positions.size(), built.positions.size() / 5);
    EXPECT_NEAR(Volume(drawn) / Volume(built), 1, 0.05f);
    for (const Vec3& normal : drawn.normals) EXPECT_NEAR(glm::length(normal), 1, 1e-3f);
}

TEST_F(CircleMaker3DTest, PooledPartsAreReusedByTheNextArc) {
    size_t objects = 0;
    for (int round = 0; round < 3; ++round) {
        CircleMaker3D& maker = Build(ShapeTypeEnum::Circle, 360);
        EXPECT_TRUE(GlassAt(100));
        for (SceneObject* marker : maker.GetVertexPoint(4)) {
            C3SegmentPool::instance().BackNullObj(*marker);
            C3SegmentPool::instance().BackNullObj(*marker);
        }
        maker.circleMeshFilter->object().SetActive(false);
        maker.BackBoundary();
        maker.object().parent()->parent()->Destroy();
        Frames();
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
    EXPECT_FALSE(flash->Has("_TintColor"));
}

}  // namespace
}  // namespace gr
