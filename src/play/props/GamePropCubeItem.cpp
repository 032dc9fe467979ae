/*
 * Turns a ball's hit on a prop cube into its reward. The collision handler checks the ball and the
 * state of play, marks the ball as used, gives what the cube's type stands for, then hides the
 * cube and closes the ball. Each reward plays its sound and effect and raises an event with the
 * cube, by which listeners can place their own display.
 */
#include "play/props/GamePropCubeItem.h"

#include "data/ConstData.h"
#include "data/achievements/AchieveManager.h"
#include "data/player/PlayerData.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "play/NewCircleControl.h"
#include "play/gold/GameGoldBreakEff.h"
#include "shell/CommonFunc.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {
namespace {

/// Shards, or coins.
constexpr int kPieces = 20;

}  // namespace

DESCRIBE(GamePropCubeItem, Component, curtype, sound_change);

void GamePropCubeItem::CollisionEnter(SceneObject& obj_collision) {
    C3Ball* ball = C3Ball::On(obj_collision);
    if (!ball || !NewCircleControl::instance().IsGamePlay()) return;
    // Counted ahead of the next check, so a ball that has already collided still adds to the
    // achievement, though it earns no reward.
    AchieveManager::instance().TriggerEnter(AchievementType::CubeKillNum);
    if (ball->IsCollision()) return;
    // Marked before the reward is given, so that the same ball cannot earn another.
    ball->SetCollision();

    switch (curtype) {
        case CubePropType::PropReplace:
            GiveReplace();
            break;
        case CubePropType::Bullet:
            GiveBalls();
            break;
        case CubePropType::Gold:
            GiveGold();
            break;
    }
    // Comes after the reward, which still reads the cube's place, mesh and material.
    object().SetActive(false);
    C3PlayerControl::instance().CloseBall(*ball, object());
}

// Searches hidden objects too, because the track sets the material before it activates the cube.
// The cube must have a renderer, as the result is dereferenced unchecked.
MeshRenderer& GamePropCubeItem::meshrenderer() const {
    return *object().GetInChildren<MeshRenderer>(Search::All);
}

void GamePropCubeItem::GiveReplace() {
    SoundManager::PlayOnce(sound_change);
    // Spawned beside the cube and not under it, so the burst stays visible when the cube is
    // hidden. If the spawn yields nothing, the event is still raised.
    if (SceneObject* burst = Scene::Spawn("effect/effect_bao", object().parent()))
        burst->SetPosition(object().position());
    eventPropCubeReplace(object());
}

void GamePropCubeItem::GiveBalls() {
    NewCircleControl& level = NewCircleControl::instance();
    const int balls = ConstData::BULLET_CUBEPROP();
    C3PlayerControl::instance().UpdateBulletNum(balls);
    CommonFunc::PlaySoundBreak(level.SoundPosOf(object()));
    // The shards take the cube's own mesh and material, and so match what was hit.
    const MeshRenderer& glass = meshrenderer();
    level.ShowShards(glass.object(), glass.mesh, glass.material, kPieces);
    eventHitBullet(object(), fmt::format("+{}", balls));
}

void GamePropCubeItem::GiveGold() {
    const int gold = ConstData::GOLD_CUBEPROP();
    // The gold is credited before the event; listeners get only the text, such as "+5" for an
    // amount of 5.
    PlayerData::instance().SetPlayerGold(gold, true);
    CommonFunc::PlaySoundBreak(NewCircleControl::instance().SoundPosOf(object()));
    GameGoldBreakEff::Take().SetValue(object(), kPieces, false);
    eventHitGold(object(), fmt::format("+{}", gold));
}

}  // namespace gr
