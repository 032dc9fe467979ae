/*
 * Passes the clip's events on to the level's NewCircleControl, which opens the circles and later
 * ends the effect; the grid event only writes to the log.
 */
#include "stage/props/C3CreateVortexAnimator.h"

#include "engine/core/reflect/Describe.h"
#include "play/NewCircleControl.h"

namespace gr {

DESCRIBE(C3CreateVortexAnimator, Component, OpenEffectGrid, OpenCircle, CloseEffect);

void C3CreateVortexAnimator::OpenEffectGrid() {
    Log::Info("打开网格特效");
}

void C3CreateVortexAnimator::OpenCircle() {
    NewCircleControl::instance().OpenAllCircle();
}

void C3CreateVortexAnimator::CloseEffect() {
    NewCircleControl::instance().CloseCreateEffect();
}

}  // namespace gr
