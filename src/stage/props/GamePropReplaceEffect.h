#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class CircleItem;

/// The events of the effect that runs round a ring and melts it into one arc.
class GamePropReplaceEffect : public Component {
public:
    Ref<CircleItem> circleitem;

    void CircleReplace();
    void CloseEffect() { object().SetActive(false); }
};

}  // namespace gr
