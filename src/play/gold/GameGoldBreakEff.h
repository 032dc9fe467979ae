#pragma once

#include <span>

#include "engine/scene/SceneObject.h"

namespace gr {

/// Gold set free on the stage: coins spring from the broken thing's place on the screen, scatter and fly into the
/// counter. It only shows the gold; the caller adds it. Take one from the stage's pool, put it under the panel root and
/// call one SetValue; it goes back by itself.
class GameGoldBreakEff : public Component {
public:
    /// A coin turns towards the bar.
    static inline Event<> eventUpdateGold;

    std::string sound_fly_gold_end = "fly_gold_end";
    /// How far coins scatter, in UI units.
    float offset_minX = -300;
    float offset_maxX = 300;
    float offset_minY = -300;
    float offset_maxY = 300;
    /// The most seconds that a coin takes to scatter, and from there to the bar.
    float time_fly_1 = 0.4f;
    float time_fly_2 = 0.4f;

    /// One from the stage's pool, shown under the panel root.
    static GameGoldBreakEff& Take();

    /// One coin from each object.
    void SetValue(std::span<const Ref<SceneObject>> startPos);
    /// `num` coins from one object. Those of a centre land without a sound each.
    void SetValue(const SceneObject& startPos, int num, bool iscenter);
    /// About `num` coins along the first `segment` sides of the polygon with those corners, which are moved on the way.
    void SetValue(std::span<const Ref<SceneObject>> startPos, int num, int segment);

private:
    void OnEnable() override;

    /// One coin from each point of the stage.
    void Burst(std::span<const Vec3> points, bool iscenter);
    /// False if the coin's template is missing.
    bool CreateClipItem();
    void SetEffValue(SceneObject& piece, Vec3 start, Vec3 targetPos, bool iscenter);
    Routine PlayGoldCenterBreak();

    std::vector<Ref<SceneObject>> clip_items;
};

}  // namespace gr
