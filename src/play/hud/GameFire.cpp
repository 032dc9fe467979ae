/*
 * Turns presses of the button into balls, through GuideManager's admission. A plain press fires
 * one ball if the level allows it. During continuous fire, a press starts a routine that runs
 * until the finger lifts, the mode ends or a guide step stops it.
 */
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
    GuideManager& guides = GuideManager::instance();
    if (GameProp_Break::IsContinuous) {
        guides.Admit(PlayPress::Fire, [this] {
            // A stream that still runs is stopped first, so that two never fire side by side.
            StopAllRoutines();
            StartRoutine(FireContinuous());
        });
    } else if (level.CanFire() &&
               (!NewGamePanel::InTutorial(1) || PlayerData::instance().GetGuideState(GuideId::kCenter))) {
        guides.Admit(PlayPress::Fire, [this] { Fire(); });
    }
}

Routine GameFire::FireContinuous() {
    // The press was let through. A step that opens while the finger stays down ends the stream: the next ball needs a
    // new press.
    const int opened = GuideManager::instance().StepsOpened();
    for (bool first = true; GameProp_Break::IsContinuous; first = false) {
        if (!first && !GuideManager::instance().HoldGoesOn(opened)) co_return;
        // While play is halted the loop keeps its rhythm without firing, and balls come again once
        // play goes on. At 0.5 seconds they leave at 0, 0.5, 1 and so on.
        if (NewCircleControl::instance().IsGamePlay()) {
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
