#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class Animator;

/// Switches the fail box between its two looks.
class NewGameFail : public Component {
public:
    Ref<Animator> animator_fail;
    Ref<SceneObject> objtip_buy;
    Ref<SceneObject> objtip_continue;

    void UpdateBaseUI();
    void UpdateBuyUI();

private:
    void OnEnable() override;
};

}  // namespace gr
