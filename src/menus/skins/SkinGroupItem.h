#pragma once

#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace gr {

class SkinBulletItem;
struct BulletShopValue;

/// One page of the skin shop: a cell for each skin of a group.
class SkinGroupItem : public Component {
public:
    /// The hidden cell that is cloned, and where the clones go.
    Ref<SceneObject> obj_item;
    Ref<SceneObject> itemparent;

    int GroupIdx() const { return groupidx; }
    void SetValue(int idx);
    void UpdateValue();

    /// With `state`, highlights the equipped skin and the cell `idx`; without, nothing.
    void UpdateChoose(bool state, int idx = -1);
    void ResetChoose() { UpdateChoose(false); }
    void UpdateBulletState(int idx);
    void UpdateAllBulletState();
    /// The cells whose skins are still to be unlocked.
    std::vector<Ref<SkinBulletItem>> GetUnlockSkin() const;

private:
    DESCRIBED

    void OnEnable() override { UpdateValue(); }
    std::span<const Ref<SkinBulletItem>> Shown() const { return std::span(allitem).first(skinCount_); }

    int groupidx = 0;
    const BulletShopValue* groupVal = nullptr;
    /// Those past this group's skins are left from a larger group, and hidden.
    std::vector<Ref<SkinBulletItem>> allitem;
    size_t skinCount_ = 0;
};

}  // namespace gr
