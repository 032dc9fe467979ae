/*
 * Runs particle systems built from JSON for a set time and then counts or locates their particles.
 * Simulated time comes from the fixture's Run and Frames, so the expected counts follow from rate,
 * burst times and lifetime by plain arithmetic.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/EngineFixture.h"

namespace gr {
namespace {

class ParticleSystemTest : public EngineFixture {
protected:
    // The doubled braces are fmt's escape for a single one; the fields land inside the
    // ParticleSystem object. The scene owns the result, so the reference ends with its object.
    ParticleSystem& Make(std::string_view fields) {
        return *Spawn(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields)).Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstUpToItsLimit) {
    // Fractions of a particle are not emitted: 10.5 in one second gives 10. The looping bursts
    // repeat every 0.4 seconds, with 3 each at 0, 0.4 and 0.8 and 1 each at 0.3 and 0.7, which
    // makes 11. Prewarming starts with a full lifetime's worth, 4.1 * 2 = 8.2, so 8.
    const std::pair<const char*, int> afterOneSecond[] = {
        {R"("rate": 10.5, "lifetime": 9)", 10},
        {R"("rate": 100, "lifetime": 9, "maxParticles": 7)", 7},
        {R"("rate": 10.1, "lifetime": 9, "duration": 0.5, "looping": false)", 5},
        {R"("bursts": [{"count": 3}, {"time": 0.3, "count": 1}], "duration": 0.4, "lifetime": 9)", 11},
        {R"("bursts": [{"count": 3}], "looping": false, "lifetime": 0.5)", 0},
        {R"("rate": 4.1, "lifetime": 2, "prewarm": true)", 8},
        {R"("rate": 10, "playOnEnable": false)", 0},
    };
    for (const auto& [fields, count] : afterOneSecond) {
        const ParticleSystem& system = Make(fields);
        Run(1);
        EXPECT_EQ(system.particleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, ShardsStartOnTheMeshBounceAndTakeTheirObjectWithThem) {
    ParticleSystem& system = Make(R"("bursts": [{"count": 20}], "looping": false, "duration": 0.1, "lifetime": 2,
        "worldSpace": true, "gravity": [0, -30, 0], "bounce": 1, "whenDone": "Destroy",
        "shape": {"from": "Mesh", "mesh": {"shape": "Sphere", "radius": 0.1}, "scale": 10})");
    const Ref<SceneObject> object = system.object();
    object->SetPosition({0, 3, 0});
    system.collisionPlanes = {Scene::Create("Floor")};
    Frames();
    ASSERT_EQ(system.particleCount(), 20);
    // The mesh radius 0.1 times the scale 10 puts each start 1 unit from the object's centre.
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(glm::distance(system.ParticlePosition(i), Vec3(0, 3, 0)), 1, 0.03f);

    Run(0.85f);
    // A free fall from rest under gravity 30 would cover about 15 * 0.85 * 0.85 = 10.8 units by
    // now, so just the bounce can keep a particle above 1.
    for (int i = 0; i < 20; ++i) EXPECT_GT(system.ParticlePosition(i).y, 1) << "back up from the floor";
    // This passes the lifetime of 2 seconds. The object goes with its last particle, and system
    // must not be touched after that.
    Run(1.3f);
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelow) {
    SceneObject& root = Spawn(R"({"ParticleSystem": {"playOnEnable": false},
        "children": [{"name": "Sparks", "ParticleSystem": {"playOnEnable": false, "rate": 60}}]})");
    const ParticleSystem& sparks = *root.FindChild("Sparks")->Get<ParticleSystem>();
    root.Get<ParticleSystem>()->Play();
    Run(0.5f);
    root.Get<ParticleSystem>()->Stop();
    Run(0.1f);
    // Stopping ends emission but lets living particles finish: 60 a second for 0.5 seconds leaves
    // about 30, which are gone a second later.
    EXPECT_NEAR(sparks.particleCount(), 30, 1);
    Run(1);
    EXPECT_EQ(sparks.particleCount(), 0);
}

}  // namespace
}  // namespace gr
