/*
 * One background trail, which is configured, switched on from outside and closes itself; the
 * closing time then holds it back for over a second.
 */
#include "play/effects/GameTrailItem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/TrailRenderer.h"

namespace gr {

DESCRIBE(GameTrailItem, Component, trailrender, closetime, UpdateTrail, CanOpen, CloseSelf);

void GameTrailItem::UpdateTrail(Color color, float speed) {
    if (trailrender) {
        trailrender->startColor = trailrender->endColor = color;
        // Tail and animation change together: at speed 3 the tail lasts a third of a second.
        // `speed` must not be zero.
        trailrender->time = 1 / speed;
    }
    if (auto* animator = object().Get<Animator>()) animator->speed = speed;
}

bool GameTrailItem::CanOpen() const {
    return closetime + 1 < Clock::Now();
}

void GameTrailItem::CloseSelf() {
    // No tail is kept for the next showing; UpdateTrail must restore the time before that.
    if (trailrender) trailrender->time = 0;
    closetime = Clock::Now();
    object().SetActive(false);
}

}  // namespace gr
