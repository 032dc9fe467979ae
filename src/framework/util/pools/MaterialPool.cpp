/*
 * Stocks copies of a private clone of the material, so later changes to the original don't reach
 * the pool. Spawn moves a copy out to the caller, and Recycle moves it back in.
 */
#include "framework/util/pools/MaterialPool.h"

#include "engine/render/Material.h"

namespace gr {

MaterialPool::MaterialPool(const Material& temp, int maxCount) : mMaxCount(maxCount), mTemplete(temp.Clone()) {
    for (int i = 0; i < maxCount; ++i) mPool.push_back(mTemplete->Clone());
}

std::shared_ptr<Material> MaterialPool::Spawn(bool createIfEmpty) {
    if (mPool.empty() && createIfEmpty && mTemplete) mPool.push_back(mTemplete->Clone());
    if (mPool.empty()) return nullptr;
    std::shared_ptr<Material> material = std::move(mPool.back());
    mPool.pop_back();
    ++mSpawnedCount;
    return material;
}

bool MaterialPool::Recycle(std::shared_ptr<Material> obj) {
    if (!obj) return false;
    // The material counts as returned even when a full pool then refuses it.
    --mSpawnedCount;
    if (mMaxCount > 0 && std::ssize(mPool) >= mMaxCount) return false;
    mPool.push_back(std::move(obj));
    return true;
}

void MaterialPool::ClearPool() {
    mPool.clear();
    // Without the template Spawn can't make new copies.
    mTemplete.reset();
}

}  // namespace gr
