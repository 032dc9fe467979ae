/*
 * Drives the ball skins, the breaking glass, the ball trails and the timed button through
 * simulated time. Each test spawns a prefab or a small JSON object, calls the component, runs the
 * clock and then reads the state of child objects or particle systems. Nothing is shared between
 * the tests but the level counter below, which the two skin tests use.
 */
#include "engine/render/MeshShape.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "play/effects/BulletEffect.h"
#include "play/effects/GameArcBreakEff.h"
#include "play/effects/GameBtn.h"
#include "play/effects/GameTrailBG.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using EffectsTest = EngineFixture;

// Asks activeSelf and not active, so a level still counts while a parent object is switched off. A
// level counts when its first two objects are both on.
int LevelsShown(const BulletEffect& skin) {
    return static_cast<int>(std::ranges::count_if(skin.comboList, [](const ComboEffect& level) {
        return level.objects[0]->activeSelf() && level.objects[1]->activeSelf();
    }));
}

TEST_F(EffectsTest, ASkinShowsOneLevelMoreThanAskedAndKeepsThemWhileOff) {
    BulletEffect& skin = *Scene::Spawn("effect/ball_1_distance")->Get<BulletEffect>();
    // One more than asked is shown, so 0 gives 1 and 3 gives 4, but 6 stays at 6.
    for (const auto& [count, levels] : {std::pair(0, 1), {6, 6}, {3, 4}}) {
        skin.SetEffectState(false, true, count);
        EXPECT_EQ(LevelsShown(skin), levels);
    }
    EXPECT_TRUE(skin.obj_distance->active() && !skin.obj_show->active());

    // The count of 0 is not applied while the skin is off: the four levels from the last call
    // stay.
    skin.SetEffectState(true, false, 0);
    EXPECT_EQ(LevelsShown(skin), 4);
    for (const auto& particles : skin.effects) EXPECT_FALSE(particles->playing());
    for (const auto& renderer : skin.meshRenderer) EXPECT_FALSE(renderer->enabled());
}

TEST_F(EffectsTest, ALockedEffectIsShownByTurnsUntilItIsBought) {
    BulletEffect& skin = *Scene::Spawn("effect/ball_1_distance")->Get<BulletEffect>();
    skin.SetShopShow(false);
    // The samples fall at 1, 3 and 5 seconds, so the skin has to swap between one level and six in
    // the gaps.
    for (const int levels : {1, 6, 1}) {
        Run(1);
        EXPECT_EQ(LevelsShown(skin), levels);
        Run(1);
    }
    skin.SetShopShow(true);
    Run(3);
    EXPECT_EQ(LevelsShown(skin), 6);
}

TEST_F(EffectsTest, ShardsStartOnTheBrokenMeshAndTheEffectRemovesItself) {
    const auto mesh = std::make_shared<Mesh>(MeshShape{.shape = ShapeKind::Torus, .radius = 2}.Build());
    // The number made may differ from the number asked, since 39 and 45 both give 40.
    for (const auto& [asked, made] : {std::pair(5, 8), {20, 20}, {39, 40}, {45, 40}, {100, 100}}) {
        const Ref<SceneObject> object = Scene::Spawn("effect/effect_break");
        GameArcBreakEff& effect = *object->Get<GameArcBreakEff>();
        effect.SetValue(mesh, nullptr, asked, {}, Vec3(1));
        object->SetActive(true);
        // The shards are emitted as frames run, so counting them before this would be too early.
        Frames();
        int shards = 0;
        for (const auto& system : effect.allparsys) shards += system->particleCount();
        EXPECT_EQ(shards, made) << asked;
        // A distance near 2, the radius of the torus, shows that the shard began on the mesh and
        // not at the centre.
        EXPECT_NEAR(glm::length(effect.allparsys[0]->ParticlePosition(0)), 2, 0.06f);
        Run(2);
        EXPECT_FALSE(object);
    }
}

TEST_F(EffectsTest, ATrailRestsForASecondAfterItCloses) {
    auto& background = *Spawn(R"({"GameTrailBG": {"alltrail": "./*"},
        "children": [{"name": "Trail", "active": false, "GameTrailItem": {}}]})")
                            .Get<GameTrailBG>();
    SceneObject& trail = background.alltrail[0]->object();
    Run(1.1f);
    background.OpenOneTrail();
    EXPECT_TRUE(trail.active());
    trail.SetActive(false);
    // Refused 0.9 seconds after closing, the trail opens at 1.1.
    Run(0.9f);
    background.OpenAllTrail();
    EXPECT_FALSE(trail.active());
    Run(0.2f);
    background.OpenAllTrail();
    EXPECT_TRUE(trail.active());
}

TEST_F(EffectsTest, ATimedButtonDrainsFromItsLastSwitchOn) {
    auto& timed = *Spawn(R"({"rect": {"size": 80}, "Button": {}, "Slider": {}, "Image": {},
        "GameBtn": {"btn": ".", "slider_pro": ".", "img_light": "."}})")
                       .Get<GameBtn>();
    int ends = 0;
    timed.OnFalse = {&timed, [&] { ++ends; }};
    timed.SetValue(true);
    Run(3);
    timed.SetValue(true);
    Run(4);
    // The second switch-on refills the slider, and 4 of its 5 seconds are gone: 1 - 4 / 5 = 0.2.
    // Counted from the first, the time would have run out two seconds ago.
    EXPECT_NEAR(timed.slider_pro->Value(), 0.2f, 0.01f);
    EXPECT_TRUE(timed.btn->interactable);
    Run(2);
    EXPECT_FALSE(timed.btn->interactable);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace gr
