#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class Animator;
class Image;
class Text;
struct DailyRewardValue;

/// One day of the sign-in.
class DailyRewardItem : public Component {
public:
    /// Claims the day and pays `goldnum` times `doublenum`, unless it is claimed already.
    static void GetSignAward(int goldnum, Ref<SceneObject> trans_goldFly, int doublenum);

    void SetValue(const DailyRewardValue& value);
    /// `curidx` is the day that is due, or was claimed last; `today` whether it is still to claim.
    void SetState(int curidx, bool today);
    void OnClickedChoose();

private:
    DESCRIBED

    const DailyRewardValue* rewardData = nullptr;
    Ref<Text> text_title;
    Ref<Text> text_gold;
    Ref<Text> text_des;
    Ref<SceneObject> obj_gold;
    Ref<Image> img_icon;
    Ref<Animator> tip_icon;
    /// The claim button, and the mark of a claimed day.
    Ref<SceneObject> obj_light;
    Ref<SceneObject> obj_true;
};

}  // namespace gr
