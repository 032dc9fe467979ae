#pragma once

#include "engine/scene/Component.h"

namespace gr {

/// Flies its object to the local position that a target has now, calls back, and destroys the object.
class MoveToTranform : public Component {
public:
    /// Seconds.
    float movetime = 0;

    void SetValue(const SceneObject& trans, float time, Callback<> callback);
    void SetValue(const SceneObject& trans, Callback<> callback);

private:
    Callback<> CallBack;
};

}  // namespace gr
