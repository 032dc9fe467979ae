/*
 * Keeps spare clones of one template as inactive stock and hands them out last in, first out. The
 * constructor clones the template and the first stock under the shared container, Spawn takes from
 * the stock or makes a new clone, and Recycle moves an object back under the container. ClearPool
 * passes the template and the stock to the shared cleaner.
 */
#include "framework/util/pools/GameObjPool.h"

#include "framework/util/GameObjectUtility.h"
#include "framework/util/pools/GameObjPoolCleaner.h"

namespace gr {
namespace {

SceneObject& PartOfRoot(const std::string& name, bool active) {
    SceneObject& root = GameObjectUtility::FindOrNew("GameObjPool");
    if (SceneObject* part = root.FindChild(name)) return *part;
    SceneObject& part = Scene::Create(name, &root);
    part.SetActive(active);
    return part;
}

}  // namespace

SceneObject& GameObjPool::PoolContainer() {
    return PartOfRoot("Container", false);
}

GameObjPoolCleaner& GameObjPool::PoolCleaner() {
    return PartOfRoot("Cleaner", true).GetOrAdd<GameObjPoolCleaner>();
}

GameObjPool::GameObjPool(const SceneObject& temp, int maxCount)
    : mMaxCount(maxCount), mTemplete(temp.Clone(&PoolContainer())) {
    for (int i = 0; i < maxCount; ++i) mPool.emplace_back(mTemplete->Clone(mTemplete->parent()));
}

SceneObject* GameObjPool::Spawn(bool createIfEmpty) {
    SceneObject* obj = nullptr;
    if (!mPool.empty()) {
        // An entry can have become null while it waited, in which case a new clone may take its
        // place below.
        obj = mPool.back().get();
        mPool.pop_back();
    }
    if (!obj && createIfEmpty && mTemplete) obj = &mTemplete->Clone(mTemplete->parent());
    if (obj) ++mSpawnedCount;
    return obj;
}

bool GameObjPool::Recycle(SceneObject* obj) {
    if (!obj) return false;
    --mSpawnedCount;
    // With a maximum of 2 and two objects waiting, a third one raises the maximum to 3.
    if (mMaxCount > 0 && std::ssize(mPool) >= mMaxCount) ++mMaxCount;
    obj->SetParent(&PoolContainer());
    obj->SetPosition({-10000, 0, 0});
    mPool.emplace_back(obj);
    return true;
}

void GameObjPool::ClearPool() {
    // Taking the template away first is what stops later calls to Spawn from cloning.
    PoolCleaner().AddToDestroyList(std::exchange(mTemplete, nullptr));
    PoolCleaner().AddToDestroyList(mPool);
}

}  // namespace gr
