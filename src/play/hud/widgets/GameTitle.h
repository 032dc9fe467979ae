#pragma once

#include "play/hud/widgets/GameTitleItem.h"

namespace gr {

/// Shows one title at a time; a new one pushes the last out.
class GameTitle : public Component {
public:
    /// What the titles are copied from.
    Ref<SceneObject> obj_titleitem;

    void ShowLevel(const std::string& lvname);
    void ClearShowLevel();

private:
    Ref<GameTitleItem> curTitle;
};

}  // namespace gr
