/*
 * Plays three moving decorations against the clock and samples them at chosen moments. The samples
 * sit on both sides of a change, so altering a duration in the effects means moving the times here
 * too.
 */
#include "engine/particles/ParticleSystem.h"
#include "play/effects/BulletEffectFly.h"
#include "stage/colors/C3ColorControl.h"
#include "stage/path/C3EffectPath.h"
#include "support/PlayFixture.h"

namespace gr {
namespace {

using DecorationsTest = PlayFixture;

TEST_F(DecorationsTest, AFlyingLightSwingsToItsTargetAndGoes) {
    // A Ref turns false once the light has destroyed itself, where a plain reference would dangle
    // at the last check.
    const Ref<SceneObject> light = Spawn(R"({"ParticleSystem": {}, "BulletEffectFly": {"effect": ["."]}})");
    light->Get<BulletEffectFly>()->MoveToTarget(Spawn(R"({"position": [0, 10, 0]})"));
    EXPECT_EQ(light->Get<ParticleSystem>()->startColor, C3ColorControl::instance().GetColorBulletEffectFly(0));
    Run(0.2f);
    EXPECT_GT(std::abs(light->position().x), 0.5f);
    Run(0.27f);
    EXPECT_GT(light->position().y, 9);
    Run(0.1f);
    EXPECT_FALSE(light);
}

TEST_F(DecorationsTest, TheBoundaryLineRisesEvenlyAndStartsOverFromBelow) {
    const SceneObject& line = Spawn(R"({"rect": {}, "GameBoundaryLine": {}})");
    Run(4);
    EXPECT_NEAR(line.rect()->anchoredPosition().y, 600, 6);
    Run(4.4f);
    EXPECT_NEAR(line.rect()->anchoredPosition().y, -60, 8);
}

TEST_F(DecorationsTest, APathsLightsFadeOutAndComeBackWhite) {
    SceneObject& path = Spawn(R"({"ParticleSystem": {}, "C3EffectPath": {}})");
    path.Get<C3EffectPath>()->CloseParticle();
    Run(1.1f);
    // The fade ends by switching the object off with its alpha at 0; switching it on again
    // restores the colour.
    EXPECT_FALSE(path.active());
    EXPECT_EQ(path.Get<ParticleSystem>()->startColor, Color(1, 1, 1, 0));
    path.SetActive(true);
    EXPECT_EQ(path.Get<ParticleSystem>()->startColor, Color(1));
}

}  // namespace
}  // namespace gr
