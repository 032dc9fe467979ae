#pragma once

#include <deque>

#include "engine/tween/Ease.h"
#include "shell/panels/BasePanel.h"

namespace gr {

class Image;

/// How gold flies. Times are seconds and lengths UI units.
struct GoldFlyAtt {
    float flyTimer = 1.5f;
    /// Between the starts of two coins.
    float flyInterval = 0.1f;
    Ease easeType = Ease::InOutSine;
    /// The hop of the counter's bar.
    float jump_time = 0.1f;
    float jump_power = 5;
    /// Where the middle point of a coin's curve may lie, from its start.
    float minX = -200;
    float maxX = 200;
    float minY = -100;
    float maxY = 0;
};

/// Draws the coins that fly from a reward to the gold counter. CommonFunc::ShowFlyGold opens it, and it stays open.
class GoldFlyPanel : public BasePanel {
public:
    static constexpr GoldFlyAtt _GoldFlyAtt{};
    /// False while the counter's bar hops.
    static inline bool canjump = true;
    /// A flight starts.
    static inline Event<> eventGoldUpdateNum;

    std::string sound_fly_gold_start = "fly_gold_start";
    std::string sound_fly_gold_end = "fly_gold_end";
    /// The coin's template.
    Ref<SceneObject> Gobj_GoldIcon;

    /// Seconds that the counter takes to count up that much gold.
    static float GetAnimationTimeForGoldCount(int count) { return count < 100 ? 0.5f : 1.0f; }
    /// A coin has landed: `bar` hops once, unless a hop is under way.
    static void Hop(SceneObject& bar);

    /// Takes the arguments of ShowFlyGoldAnimation, followed by the counter's text.
    void OnOpenPanel(const PanelArgs& obj) override;
    void ShowFlyGoldAnimation(int count, const SceneObject& originalTrans, SceneObject& goldBarTrans,
                              const SceneObject& goldIcon);

private:
    DESCRIBED

    Image& TakeCoin();
    Routine FlyGoldAnimation(std::vector<Ref<Image>> list, Vec3 originalPos, Vec3 toPos);
    void FlySingleTrans(Image& coin, Vec3 oripos, Vec3 toPos);
    void Land(Image& coin);

    std::deque<Ref<Image>> CacheFlyGolds;
    /// What hops when a coin lands.
    Ref<SceneObject> _goldTarget;
};

}  // namespace gr
