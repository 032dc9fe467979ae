#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

/// Lets a clip hide its object when it ends.
class AnimatorEvent : public Component {
public:
    void CloseSelf() { object().SetActive(false); }
};

}  // namespace gr
