/*
 * Fills a nested level from the outermost ring inward, opening each ring before its arcs are
 * built. While enabled, it reverses its rings at any glass break, its own or not, if the control
 * says that the level veers.
 */
#include "play/rings/OneLevel.h"

#include "engine/core/reflect/Describe.h"
#include "play/NewCircleControl.h"
#include "play/rings/CircleItem.h"
#include "stage/props/GamePropReplaceEffect.h"

namespace gr {

DESCRIBE(OneLevel, Component, allcircle, effect_replace, effect_replace_polygon, GetEulerAngles);

void OneLevel::CreateCircle(const CircleData& curlevelData) {
    // Ring 3 takes record 2, and so on; `allcircle` must hold a ring for each number, as the
    // result of Ring is not tested.
    for (int number = static_cast<int>(curlevelData.AllCircle().size()); number >= 1; --number) {
        Ring(number)->DoOpen();
        Ring(number)->CreateNewLevel(number, curlevelData.AllCircle()[number - 1]);
    }
}

void OneLevel::OnEnable() {
    ListenWhileEnabled(ArcItem::eventBreakGlass, [this](int, int) {
        if (NewCircleControl::instance().IsVeer()) ReverseRings();
    });
}

// Upright is as the level stands, which turns with the path from centre to centre.
void OneLevel::OnLateUpdate() {
    // Done in the late update, after the host ring has turned in OnUpdate, so this frame's turn is
    // cancelled too.
    object().SetRotation(NewCircleControl::instance().Ring(0)->object().rotation());
}

}  // namespace gr
