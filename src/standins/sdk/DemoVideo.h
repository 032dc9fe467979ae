#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class Image;
class Text;

/// The card that stands in for a rewarded video. It counts down, and destroys itself at the end or when it is
/// cancelled.
class DemoVideo : public Component {
public:
    int seconds = 3;
    Ref<Text> countdown;
    Ref<Image> progress;
    /// True if it was watched to the end.
    Callback<bool> onEnd;

    void OnClickedCancel() { End(false); }

private:
    void OnUpdate() override;
    void End(bool watched);

    float elapsed_ = 0;
};

}  // namespace gr
