#pragma once

#include "engine/scene/Component.h"
#include "play/rings/RingSet.h"

namespace gr {

struct CircleData;

/// A whole small level, carried at half size by an arc. It stays upright while its host turns.
class OneLevel : public Component, public RingSet {
public:
    /// The rings are active while they are built, so their arcs neither fade, change colour nor nest further.
    void CreateCircle(const CircleData& curlevelData);
    void ResetData() { ResetRings(); }
    std::vector<CircleItem*> GetCircleExisting() const { return StandingRings(); }

private:
    void OnEnable() override;
    void OnLateUpdate() override;
};

}  // namespace gr
