#include "play/hud/GameFire.h"

#include "data/player/PlayerData.h"
#include "engine/core/reflect/Describe.h"
#include "play/NewCircleControl.h"
#include "play/hud/NewGamePanel.h"
#include "play/props/GameProp_Break.h"
#include "shell/guide/GuideManager.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {

DESCRIBE(GameFire, Component, sound_ball, waitTime, OnPointDown, OnPointUp);

void GameFire::OnPointDown() {
    const NewCircleControl& level = NewCircleControl::instance();
    if (!level.IsGamePlay()) return;
    if (GameProp_Break::IsContinuous) {
        StopAllRoutines();
        StartRoutine(FireContinuous());
    } else if (level.CanFire() && !GuideManager::instance().StepsDue() &&
               (!NewGamePanel::InTutorial(1) || PlayerData::instance().GetGuideState(GuideId::kCenter))) {
        Fire();
    }
}

Routine GameFire::FireContinuous() {
    GuideManager::instance().CloseGuide(GuideId::kHoldFire);
    while (GameProp_Break::IsContinuous) {
        if (NewCircleControl::instance().IsGamePlay() && !GuideManager::instance().StepsDue()) {
            C3PlayerControl::instance().SetPropType(PropBreakType::Continuous);
            Fire();
        }
        co_await Seconds(waitTime);
    }
}

void GameFire::Fire() {
    SoundManager::PlayOnce(sound_ball);
    C3PlayerControl::instance().FireBall();
}

}  // namespace gr
