/*
 * Steps the engine through tweens and checks where objects stand and which completion callbacks
 * ran. Starting a tween completes nothing by itself: Run and Frames move time on, so each
 * expectation rests on the sum of the steps before it. The path check needs no engine and samples
 * its curves directly.
 */
#include "engine/tween/Tween.h"

#include "support/EngineFixture.h"

namespace gr {
namespace {

using TweenTest = EngineFixture;

TEST_F(TweenTest, TakesItsStartWhenTheDelayEndsAndOutlivesDeactivation) {
    SceneObject& object = Scene::Create("a");
    int completed = 0;
    tween::LocalMove(object, {12, 0, 0}, 1).Delay(0.5f).OnComplete([&] { ++completed; });
    Run(0.25f);
    object.SetLocalPosition({8, 0, 0});
    object.SetActive(false);
    // One second in all, less the delay, is half the tween. It starts from 8, so x is 8 + 0.75 * 4
    // = 11; a start taken at creation would give 9.
    Run(0.75f);
    EXPECT_NEAR(object.localPosition().x, 11, 1e-3);  // out-quad is three quarters through at half time
    Run(0.5f);
    EXPECT_EQ(object.localPosition().x, 12);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, InstantTweensCompleteOneStepApartAndKilledOnesNever) {
    SceneObject &a = Scene::Create("a"), &b = Scene::Create("b"), &c = Scene::Create("c");
    std::string completed;
    tween::Move(a, {}, 0).OnComplete([&] {
        completed += "first ";
        tween::Kill(b);
        tween::Move(a, {}, 0).OnComplete([&] { completed += "second"; });
    });
    tween::Move(b, {}, 0).OnComplete([&] { completed += "killed "; });
    tween::Move(c, {}, 0.1f).OnComplete([&] { completed += "destroyed "; });
    c.Destroy();
    EXPECT_EQ(completed, "");
    Frames();
    EXPECT_EQ(completed, "first ");
    Run(1);
    EXPECT_EQ(completed, "first second");
}

TEST_F(TweenTest, LoopsCarryLeftoverTime) {
    SceneObject& object = Scene::Create("a");
    // The 26 loops last 1.04 s. At 0.25 s six are done and 0.01 s is left for the seventh, which
    // runs forwards, so x is 0.25. An even count ends back at 0.
    const Tween swing = tween::LocalMove(object, {1, 0, 0}, 0.04f).Ease(Ease::Linear).Loops(26, LoopMode::Yoyo);
    Run(0.25f);
    EXPECT_NEAR(object.localPosition().x, 0.25f, 1e-3);
    Run(1);
    EXPECT_FALSE(swing);
    EXPECT_EQ(object.localPosition().x, 0);
}

TEST(PathTest, PassesThroughItsPointsAtEvenSpeed) {
    // The doubled point adds no length: the path is 1 + 3 = 4 long, and half of that ends 1 up the
    // second side.
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    EXPECT_EQ(Path(points, PathKind::Linear).At(0.5f), Vec3(1, 1, 0));

    const Vec3 arch[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const Path curve(arch, PathKind::CatmullRom);
    EXPECT_LT(glm::distance(curve.At(0.5f), arch[1]), 1e-4f);
    EXPECT_GT(curve.At(0.25f).y - curve.At(0.25f).x, 1.05f);  // bulges beyond the straight line
    EXPECT_EQ(curve.At(1), arch[2]);
}

}  // namespace
}  // namespace gr
