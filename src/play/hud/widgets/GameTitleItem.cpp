/*
 * Slides a title and fades its text at the same time, in and later out.
 */
#include "play/hud/widgets/GameTitleItem.h"

#include "engine/core/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace gr {

DESCRIBE(GameTitleItem, Component, text_name, movetime, pos_enter, pos_exit, PlayEnter, PlayExit);

void GameTitleItem::PlayEnter(const std::string& val) {
    // Text, transparency and place are set before the object is activated, so it never shows in
    // its old state.
    text_name->color.a = 0;
    text_name->text = val;
    object().SetLocalPosition(pos_enter);
    object().SetActive(true);
    tween::LocalMove(object(), Vec3(0), movetime);
    tween::Fade(*text_name, 1, movetime);
}

void GameTitleItem::PlayExit() {
    // The exit may interrupt the entrance, whose tweens would otherwise pull against the new ones.
    tween::Kill(object());
    tween::Kill(*text_name);
    tween::LocalMove(object(), pos_exit, movetime).OnComplete([this] { object().Destroy(); });
    tween::Fade(*text_name, 0, movetime);
}

}  // namespace gr
