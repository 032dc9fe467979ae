#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "playtest/bot/Forecast.h"

namespace gr {

class ArcItem;
class CircleItem;

Kind KindOf(const ArcItem& arc);

/// The bot's eyes. Looked through every frame, it keeps a picture of the level and learns the rhythm of whatever
/// pulses, moves or changes colour.
class Watcher {
public:
    Watcher();

    void Look();

    const SeenLevel& level() const { return level_; }
    /// The next ball lies still on the launcher.
    bool launcherReady() const { return launcherReady_; }

private:
    /// A value that holds for a while, changes, and holds again.
    struct Rhythm {
        /// Tells a new arc from a destroyed one at the same address.
        Ref<Object> owner;
        float value = 0;
        float trend = 0;
        std::optional<double> lastChange;

        /// Seconds left of a hold that long; 0 while it changes, or if it has not been seen to.
        float HoldLeft(float hold) const;
    };

    const Rhythm& Follow(Object& owner, float value);
    void AddRing(CircleItem& ring, std::optional<size_t> host);
    SeenArc See(ArcItem& arc, const Mat4& ringToWorld);

    SeenLevel level_;
    std::map<const Object*, Rhythm> rhythms_;
    bool launcherReady_ = false;

    // Seconds, from the tuning table.
    float pulseRamp_, pulseHold_, swapHold_, colourHold_;
};

}  // namespace gr
