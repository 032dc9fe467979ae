#pragma once

#include <memory>
#include <vector>

namespace gr {

class Material;

/// Copies of one material, for reuse. A `maxCount` of 0 or less sets no limit.
class MaterialPool {
public:
    MaterialPool(const Material& temp, int maxCount);

    /// Null if the pool is empty and may not create, or has been cleared.
    std::shared_ptr<Material> Spawn(bool createIfEmpty);
    /// False if the pool is full, and lets the material go.
    bool Recycle(std::shared_ptr<Material> obj);
    void ClearPool();

    int spawnedCount() const { return mSpawnedCount; }

private:
    std::vector<std::shared_ptr<Material>> mPool;
    int mMaxCount;
    int mSpawnedCount = 0;
    std::shared_ptr<Material> mTemplete;
};

}  // namespace gr
