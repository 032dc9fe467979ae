#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

/// Destroys what it is handed, one object to a frame, so that clearing a pool causes no hitch.
class GameObjPoolCleaner : public Component {
public:
    void AddToDestroyList(Ref<SceneObject> obj);
    /// Empties the stack.
    void AddToDestroyList(std::vector<Ref<SceneObject>>& stack);

private:
    void OnUpdate() override;

    std::vector<Ref<SceneObject>> _destroyList;
};

}  // namespace gr
