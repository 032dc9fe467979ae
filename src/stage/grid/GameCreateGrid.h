#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

/// Lets the clip of a grid-building effect hide it.
class GameCreateGrid : public Component {
public:
    void CloseSelf() { object().SetActive(false); }
};

}  // namespace gr
