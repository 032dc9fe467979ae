#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

class GameObjPoolCleaner;

/// Clones of one object, for reuse. They wait under a hidden container; re-parent one to show it.
class GameObjPool {
public:
    GameObjPool(const SceneObject& temp, int maxCount);

    // Both are children of the root "GameObjPool", which is made on first use.
    static SceneObject& PoolContainer();
    static GameObjPoolCleaner& PoolCleaner();

    /// Null if there is none to take and the pool may not create, or has been cleared.
    SceneObject* Spawn(bool createIfEmpty);
    /// A full pool grows. False only for null.
    bool Recycle(SceneObject* obj);
    void ClearPool();

    int maxCount() const { return mMaxCount; }
    int spawnedCount() const { return mSpawnedCount; }

private:
    std::vector<Ref<SceneObject>> mPool;
    int mMaxCount;
    int mSpawnedCount = 0;
    Ref<SceneObject> mTemplete;
};

}  // namespace gr
