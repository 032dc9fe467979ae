/*
 * Opens and shuts a box by tweening its scale.
 */
#include "play/hud/widgets/GameSuccessful.h"

#include "engine/core/reflect/Describe.h"
#include "engine/tween/Tween.h"

namespace gr {

DESCRIBE(GameSuccessful, Component, size_open, size_close, Open, Close);

void GameSuccessful::Open(float time) {
    // Set at once, so that the box is already flat during the delay.
    object().SetLocalScale(size_close);
    tween::LocalScale(object(), size_open, time).Delay(2);
}

void GameSuccessful::Close(float time) {
    tween::LocalScale(object(), size_close, time);
}

}  // namespace gr
