#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class Animator;
class Button;
class Text;

/// The entry of the SDK's daily-bonus page. A hand points at it until it has been tapped once.
class RedpacketMainUI_DailyBonus : public Component {
public:
    Ref<SceneObject> ItemRoot;
    Ref<gr::Animator> Animator;
    Ref<Button> Btn_Item;
    Ref<Text> Txt_Num;

    void Init();
    void Open() { ShowItem(_hasCompletedGuide); }

    void ShowItem(bool completeGuide);
    void OnItemClick();

private:
    DESCRIBED

    /// Asks the SDK again whether the bonus shows.
    void PlayerData_eventDayChange();

    bool _hasCompletedGuide = false;
    bool _showBonus = false;
};

}  // namespace gr
