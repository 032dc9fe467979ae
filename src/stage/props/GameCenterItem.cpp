/*
 * Picks the centre's model and material from the current level, then fades the material in with a
 * routine.
 */
#include "stage/props/GameCenterItem.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "play/NewCircleControl.h"
#include "shell/CommonFunc.h"

namespace gr {

DESCRIBE(GameCenterItem, Component, _all_qitai, mesh_centers, opentime, idx, PlayOpen);

void GameCenterItem::PlayOpen() {
    NewCircleControl& level = NewCircleControl::instance();
    mat = level.CreateMaterial(true, true, level.CurIsGoldCenter());
    idx = CommonFunc::CenterIdxByType(level.GetBigLevelCenterType());
    for (int i = 0; i < std::ssize(mesh_centers); ++i) {
        mesh_centers[i]->material = mat;
        // An index outside the list hides every model.
        mesh_centers[i]->object().SetActive(i == idx);
    }
    // An earlier fade writes through the same member, so it would go on to change the new
    // material.
    StopAllRoutines();
    StartRoutine(ChangeMaterialTransparency());
}

Routine GameCenterItem::ChangeMaterialTransparency() {
    // The target is read before the fade overwrites it. With a target of 0.8 and an opentime of 1,
    // a quarter of a second gives 0.2.
    const float end = mat->GetFloat("_Transparency");
    for (float elapsed = 0; elapsed < opentime;) {
        elapsed += Clock::Delta();
        mat->SetFloat("_Transparency", Lerp(0.0f, end, elapsed / opentime));
        co_await NextFrame();
    }
    // Lands exactly on the target after an overshooting last frame, and sets it directly when
    // opentime is 0.
    mat->SetFloat("_Transparency", end);
}

}  // namespace gr
