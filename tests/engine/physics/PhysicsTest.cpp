/*
 * Moves balls through small scenes and checks what they touch, where they stop and what rays hit.
 * Contacts are read from the journal that Probe components write, so a test takes the journal once
 * the scene has settled and again after the motion. One frame is a sixtieth of a second here,
 * which ties speeds to distances per frame.
 */
#include "engine/physics/Physics.h"

#include "support/EngineFixture.h"
#include "support/Probe.h"

namespace gr {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineFixture {
protected:
    RigidBody& Ball(Vec3 at, Vec3 velocity) {
        SceneObject& ball =
            Spawn(R"({"name": "ball", "RigidBody": {}, "SphereCollider": {"radius": 0.05}, "Probe": {}})");
        ball.SetPosition(at);
        ball.Get<RigidBody>()->velocity = velocity;
        // Starts are run now so that their notes can be thrown away with those of waking. What a
        // test takes later then comes from the motion alone.
        Scene::Get().RunStarts();
        Probe::Take();
        return *ball.Get<RigidBody>();
    }

    /// A sheet with no thickness at all, from the origin 2 units along +x.
    SceneObject& Blade() {
        SceneObject& blade = Scene::Create("blade");
        blade.Add<MeshCollider>().mesh = std::make_shared<Mesh>(
            MeshData{.positions = {{0, 0, -1}, {0, 0, 1}, {2, 0, 1}, {2, 0, -1}}, .indices = {0, 1, 2, 0, 2, 3}});
        return blade;
    }
};

TEST_F(PhysicsTest, NoBallPassesThroughAThinTurningCollider) {
    // The ball lies about 42 degrees below the blade, so even at 1 degree per frame the blade
    // reaches a resting ball within 50 frames. At 15 degrees the blade moves about 0.35 units per
    // frame at the ball, and at speed 400 the ball moves 6.7, both far more than its width of 0.1.
    // Checking overlap at frame ends would miss such contacts.
    for (const float speed : {0.0f, 5.0f, 50.0f, 400.0f}) {
        for (const float degreesPerFrame : {-1.0f, -7.0f, -15.0f}) {
            Restart();
            SceneObject& blade = Blade();
            Ball({1, -0.9f, 0}, {0, speed, 0});
            for (int frame = 0; frame < 50; ++frame) {
                Frames();
                blade.Rotate({0, 0, degreesPerFrame});
            }
            EXPECT_THAT(Probe::Take(), Contains("ball.contact blade")) << speed << " " << degreesPerFrame;
        }
    }
}

TEST_F(PhysicsTest, TriggersReportOnceAndSolidsStopTheBall) {
    Spawn(R"({"name": "zone", "position": [1, -1, 0], "SphereCollider": {"trigger": true}, "Probe": {}})");
    // A box scaled to zero lies right in the ball's way and must not be felt.
    Spawn(R"({"name": "hidden", "position": [1, -1, 0], "scale": 0, "BoxCollider": {}})");
    Spawn(R"({"name": "wall", "position": [1, 1, 0], "scale": [4, 2, 4], "BoxCollider": {}})");
    RigidBody& ball = Ball({1, -2, 0}, {0, 5, 0});
    Run(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("ball.trigger zone", "zone.trigger ball", "ball.contact wall"));
    // The wall is 2 high around y 1, so its underside is at 0, and the ball's centre stops one
    // radius, 0.05, below it.
    EXPECT_NEAR(ball.object().position().y, -0.05f, 0.003f);
}

TEST_F(PhysicsTest, BallsAreDrawnEvenlyAndStandStillWhenPausedOrKinematic) {
    Blade();
    RigidBody& ball = Ball({1, -2, 0}, {0, 6, 0});
    Frames(2);
    for (int frame = 0; frame < 6; ++frame) {
        const float before = ball.object().position().y;
        Frames();
        // Speed 6 at 60 frames a second is 0.1 per frame.
        EXPECT_NEAR(ball.object().position().y - before, 0.1f, 1e-3);
    }
    const Vec3 held = ball.object().position();
    Physics::Get().paused = true;
    Run(1);
    Physics::Get().paused = false;
    ball.kinematic = true;
    Run(1);
    EXPECT_EQ(ball.object().position(), held);
    // Either second of motion would have carried the ball 6 units, through the blade, so an empty
    // journal also shows that it did not move and come back.
    EXPECT_THAT(Probe::Take(), IsEmpty());
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderOnTheirLayers) {
    Blade().layer = LayerByName("glass");
    Spawn(R"({"name": "box", "position": [1, -2, 0], "BoxCollider": {}})");
    // The direction has length 2, but the distance is still in world units: from -5 to the box's
    // underside at -2.5.
    const auto nearest = Physics::Raycast({1, -5, 0}, {0, 2, 0}, 100);
    ASSERT_TRUE(nearest);
    EXPECT_NEAR(nearest->distance, 2.5f, 0.003f);

    const LayerMask glass = LayerMask::Only(LayerByName("glass"));
    const auto masked = Physics::Raycast({1, -5, 0}, {0, 1, 0}, 100, glass);
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->collider->object().name, "blade");
    // The blade is 5 units away, just out of reach of 4.9. The next ray passes beside its edge at
    // x 2.
    EXPECT_FALSE(Physics::Raycast({1, -5, 0}, {0, 1, 0}, 4.9f, glass));
    EXPECT_FALSE(Physics::Raycast({2.1f, -5, 0}, {0, 1, 0}, 100, glass));
}

}  // namespace
}  // namespace gr
