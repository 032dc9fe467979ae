/*
 * Queues objects in a list and destroys them from its end, one for each update.
 */
#include "framework/util/pools/GameObjPoolCleaner.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(GameObjPoolCleaner, Component);

void GameObjPoolCleaner::AddToDestroyList(Ref<SceneObject> obj) {
    if (obj) _destroyList.push_back(obj);
}

void GameObjPoolCleaner::AddToDestroyList(std::vector<Ref<SceneObject>>& stack) {
    for (; !stack.empty(); stack.pop_back()) AddToDestroyList(stack.back());
}

void GameObjPoolCleaner::OnUpdate() {
    if (_destroyList.empty()) return;
    // An object may be gone by its turn; its null entry still uses up that frame.
    if (_destroyList.back()) _destroyList.back()->Destroy();
    _destroyList.pop_back();
}

}  // namespace gr
