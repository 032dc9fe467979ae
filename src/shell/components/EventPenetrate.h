#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Touch.h"

namespace gr {

class Image;

/// Lets the touches inside `target` through the graphic beside it.
class EventPenetrate : public Component, public TouchFilter {
public:
    Ref<Image> target;

    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* camera) const override;
};

}  // namespace gr
