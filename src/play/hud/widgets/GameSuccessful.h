#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

/// Folds a box open or flat, in `time` seconds.
class GameSuccessful : public Component {
public:
    Vec3 size_open{1, 1, 1};
    Vec3 size_close{1, 0, 1};

    /// Keeps it flat for two seconds first.
    void Open(float time);
    void Close(float time);
};

}  // namespace gr
