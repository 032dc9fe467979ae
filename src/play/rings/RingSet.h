#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace gr {

class CircleItem;
class GamePropReplaceEffect;
class SceneObject;

/// The rings of one small level, on the stage or nested in an arc, with the effects that replace them.
struct RingSet {
    /// By ring number. Entry 0 exists and stays empty.
    std::vector<Ref<CircleItem>> allcircle;
    /// By ring number less one. Each has a parent of its own, which is moved onto the ring.
    std::vector<Ref<GamePropReplaceEffect>> effect_replace;
    std::vector<Ref<SceneObject>> effect_replace_polygon;

    /// Null if there is no such.
    CircleItem* Ring(int number) const;
    /// In the world; those of entry 0 if there is no such ring.
    Vec3 GetEulerAngles(int idx) const;

protected:
    /// Those that have standing arcs and are not replaced.
    std::vector<CircleItem*> StandingRings() const;
    void ReverseRings();
    void ResetRings();
};

}  // namespace gr
