/*
 * Open starts a routine that sends one random free trail at each interval, while OpenAllTrail
 * sends all that are ready at once. Both set colour and speed before they switch a trail on.
 */
#include "play/effects/GameTrailBG.h"

#include "engine/core/Random.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(GameTrailBG, Component, alltrail, waittime, break_speed, color_break, color_nomal, Open, OpenOneTrail,
         OpenAllTrail);

void GameTrailBG::Open() {
    StopAllRoutines();
    if (object().active()) StartRoutine(OpenTrail());
}

Routine GameTrailBG::OpenTrail() {
    while (true) {
        OpenOneTrail();
        co_await Seconds(waittime);
    }
}

void GameTrailBG::OpenOneTrail() {
    GameTrailItem* chosen = nullptr;
    int candidates = 0;
    // Picks evenly in one pass: the nth candidate replaces the choice with a chance of 1 in n. Of
    // three, the first stays with 1/2 * 2/3 = 1/3.
    for (const Ref<GameTrailItem>& trail : alltrail)
        if (!trail->object().activeSelf() && trail->CanOpen() && Random::Looks().Range(0, ++candidates) == 0)
            chosen = trail.get();
    if (!chosen) return;
    chosen->UpdateTrail(color_nomal, 1);
    chosen->object().SetActive(true);
}

void GameTrailBG::OpenAllTrail() {
    for (const Ref<GameTrailItem>& trail : alltrail) {
        // Trails already under way change colour and speed too.
        trail->UpdateTrail(color_break, break_speed);
        if (trail->CanOpen()) trail->object().SetActive(true);
    }
}

}  // namespace gr
