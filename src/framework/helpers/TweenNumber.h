#pragma once

#include "engine/scene/Component.h"

namespace gr {

class Text;

/// Counts a number up in the label on its object. A new count does not stop one that is still running.
class TweenNumber : public Component {
public:
    /// Shows `fromNumber` at once, and counts after `delay` seconds.
    void TweenTo(int fromNumber, int tonumber, float duration, float delay);
    /// Counts from the number that shows, unless `tonumber` is the target already.
    void TweenTo(int tonumber, float duration, float delay);

private:
    void OnWake() override;
    void Count(int from, int to, float duration, float delay);

    Ref<Text> _numText;
    int _toNumber = 0;
};

}  // namespace gr
