/*
 * Forwards the effect's event to the ring in circleitem, and does nothing while no ring is set.
 */
#include "stage/props/GamePropReplaceEffect.h"

#include "engine/core/reflect/Describe.h"
#include "play/rings/CircleItem.h"

namespace gr {

DESCRIBE(GamePropReplaceEffect, Component, circleitem, CircleReplace, CloseEffect);

void GamePropReplaceEffect::CircleReplace() {
    if (circleitem) circleitem->PropReplaceAllArc();
}

}  // namespace gr
