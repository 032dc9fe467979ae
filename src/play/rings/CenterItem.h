#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace gr {

class C3Ball;
class ParticleSystem;

/// The trigger around the current centre. A ball that enters it wins the small level.
class CenterItem : public Component {
public:
    /// As an arc's, with ring number 0.
    static inline Event<int, int> eventBreakCenter;
    static inline Event<int> eventAddSkill;
    static inline Event<SceneObject&> eventHitEnergy;
    /// The small level is won.
    static inline Event<> eventGameOver;

    /// The centre's shards.
    std::vector<Ref<ParticleSystem>> allparsys;
    std::vector<Ref<ParticleSystem>> subParsys;

    void OnTrigger(SceneObject& other) override;
    void UpdateSubParsys(float color_r, float color_g, float color_b, float color_a);

private:
    void HitCenter(C3Ball& ball);
    void ShowEffCrazing();
};

}  // namespace gr
