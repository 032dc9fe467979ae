/*
 * Moves the line to `pos_end` at a steady speed, puts it back at the bottom and starts again from
 * the tween's completion.
 */
#include "play/effects/GameBoundaryLine.h"

#include "engine/core/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace gr {

DESCRIBE(GameBoundaryLine, Component, OnceTime, pos_end, img_color, MoveToEnd, SetValue);

void GameBoundaryLine::MoveToEnd() {
    const float distance = glm::distance(object().EnsureRect().anchoredPosition(), Vec2(pos_end));
    // The time follows the distance, so the speed is the same from any start: with the defaults,
    // 600 units take 4 seconds and the full 1320 from -120 take 8.8.
    tween::AnchoredMove(object(), pos_end, distance / 1200 * OnceTime).Ease(Ease::Linear).OnComplete([this] {
        object().rect()->SetAnchoredPosition({0, -120});
        MoveToEnd();
    });
}

void GameBoundaryLine::SetValue(Color color) {
    img_color->color = color;
}

}  // namespace gr
