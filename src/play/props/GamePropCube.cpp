/*
 * Sends one prop cube at a time along a straight track and hides it at the far end.
 */
#include "play/props/GamePropCube.h"

#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "play/NewCircleControl.h"
#include "play/props/GamePropCubeItem.h"

namespace gr {

DESCRIBE(GamePropCube, Component, allcube, pos_from, pos_to, movetime, SetCubeByType, ClearCube, TestCubeGold,
         TestCubeBullet, TestCubePropReplace);

void GamePropCube::SetCubeByType(CubePropType type) {
    // Ends any crossing under way, so that an old tween cannot move or hide the cube that starts
    // now.
    ClearCube();
    SceneObject& cube = *allcube[static_cast<size_t>(type)];
    // The cube of balls takes the level's current material anew for each crossing.
    if (type == CubePropType::Bullet)
        cube.Get<GamePropCubeItem>()->meshrenderer().material = NewCircleControl::instance().GetModelMaterial();

    // Draws 0 or 1, and so picks the end from which the cube starts.
    const bool backwards = Random::Rules().Range(0, 2) == 0;
    cube.SetLocalPosition(backwards ? pos_to : pos_from);
    tween::LocalMove(cube, backwards ? pos_from : pos_to, movetime).Ease(Ease::Linear).OnComplete([&cube] {
        cube.SetActive(false);
    });
    cube.SetActive(true);
}

void GamePropCube::ClearCube() {
    for (const Ref<SceneObject>& cube : allcube) {
        tween::Kill(*cube);
        cube->SetActive(false);
    }
}

}  // namespace gr
