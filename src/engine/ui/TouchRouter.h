#pragma once

#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Touch.h"

namespace gr {

/// Turns the movements of fingers into presses, clicks and drags of UI objects.
class TouchRouter {
public:
    /// Canvas units that a finger travels before it drags.
    static constexpr float kDragThreshold = 10;

    void Route(const Input::Change& change);

    /// The object that is pressed by a touch that lands on `hit`, or null.
    static SceneObject* PressTarget(SceneObject* hit);

private:
    struct Finger {
        Touch touch;
        Ref<SceneObject> pressed;
        Ref<SceneObject> draggable;
        bool dragging = false;
    };

    void Press(const Input::Change& change);
    void Move(Finger& finger, Vec2 position);
    static void Release(const Finger& finger, bool mayClick);

    std::vector<Finger> fingers_;
};

}  // namespace gr
