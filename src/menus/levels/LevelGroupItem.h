#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace gr {

class LevelItem;
struct ConstellationValue;

/// One page of the level map.
class LevelGroupItem : public Component {
public:
    /// The hidden button that is cloned, and the Constellation that the clones go under.
    Ref<SceneObject> obj_levelitem;
    Ref<SceneObject> levelparent;

    /// A group is unlocked once the player has reached its first level.
    static bool IsUnlock(const ConstellationValue& group);

    int GroupIdx() const { return groupidx; }
    void SetValue(int idx);
    void UpdateValue();

private:
    DESCRIBED

    void OnEnable() override { UpdateValue(); }

    int groupidx = 0;
    const ConstellationValue* conVal = nullptr;
    std::vector<Ref<LevelItem>> alllevelitem;
};

}  // namespace gr
