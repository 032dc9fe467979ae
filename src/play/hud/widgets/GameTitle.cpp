/*
 * Clones a title for each name shown and sends the one before it out.
 */
#include "play/hud/widgets/GameTitle.h"

#include "engine/core/reflect/Describe.h"
#include "shell/CommonFunc.h"

namespace gr {

DESCRIBE(GameTitle, Component, obj_titleitem, ShowLevel, ClearShowLevel);

void GameTitle::ShowLevel(const std::string& lvname) {
    ClearShowLevel();
    curTitle = CommonFunc::CreateObject(obj_titleitem->parent(), *obj_titleitem).Get<GameTitleItem>();
    curTitle->PlayEnter(lvname);
}

void GameTitle::ClearShowLevel() {
    // The member is emptied as the exit starts, so a second call cannot reach a title that is
    // about to destroy itself.
    if (curTitle) std::exchange(curTitle, nullptr)->PlayExit();
}

}  // namespace gr
