#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class Text;

/// The card that stands in for the SDK's daily-bonus page.
class DemoBonusPage : public Component {
public:
    Ref<Text> amount;
    /// What shows while today's bonus is to be had, and once it is not.
    Ref<SceneObject> claim;
    Ref<SceneObject> claimed;

    void OnClickedClaim();
    void OnClickedClose() { object().DestroyNow(); }

private:
    void OnEnable() override;
};

}  // namespace gr
