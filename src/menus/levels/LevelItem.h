#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace gr {

class Text;
struct ConstellationValue;

/// One level on the map: its number, its stars, and whether it is won, next or locked.
class LevelItem : public Component {
public:
    /// Whether its group is unlocked, and its index in the group.
    static inline Event<bool, int> eventChooseLevel;

    Ref<Text> text_levelidx;
    /// Its three looks.
    Ref<SceneObject> obj_passed;
    Ref<SceneObject> obj_current;
    Ref<SceneObject> obj_lock;
    /// Shown while its gold centre is not taken.
    Ref<SceneObject> obj_gold;
    std::vector<Ref<SceneObject>> staritem;
    int levelIdx = -1;
    bool conIsUnlock = false;
    bool isunlock = false;

    /// The stars that the player has won in a big level.
    static int StarsOf(int levelId);

    void SetValue(int idx, const ConstellationValue& conVal, bool groupIsUnlock);
    void OnClickedLevel() { eventChooseLevel(conIsUnlock, levelIdx); }
};

}  // namespace gr
