#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace gr {

class Image;
class Text;
struct AchievementInfo;
struct AchievementValue;

/// Shows an achievement's emblem, and the badge of its rank if it has one.
void ShowAchievementIcons(const AchievementValue& data, Image& emblem, Image& rank);

/// One row of the achievements list.
class AchievementItem : public Component {
public:
    Ref<Image> img_Icon;
    Ref<Image> img_lv;
    /// Each shows the reward.
    std::vector<Ref<Text>> text_awardNum;
    Ref<Text> text_name;
    Ref<Text> text_describe;
    Ref<Text> text_progress;
    Ref<Image> img_progress;
    /// Its right end while it is under way, while its reward waits, and after that.
    Ref<SceneObject> obj_unlock;
    Ref<SceneObject> obj_lock;
    Ref<SceneObject> obj_over;
    /// The glow while its reward waits.
    Ref<SceneObject> obj_light;

    void SetValue(AchievementInfo& info);
    void OnClickedGetReward();

private:
    DESCRIBED

    AchievementInfo* datainfo = nullptr;
};

}  // namespace gr
