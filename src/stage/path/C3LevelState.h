#pragma once

#include <string>
#include <vector>

#include "framework/singleton/SingletonMono.h"

namespace gr {

class Animator;
class Text;

/// The board that stands at the stage ahead and shows the level's title and how far it has come.
class C3LevelState : public SingletonMono<C3LevelState> {
public:
    /// One marker of each kind for every possible small level.
    std::vector<Ref<SceneObject>> alllevel, levelfinished;
    Ref<Text> Text_Level;
    /// Its object is the visible board.
    Ref<Animator> animator_levelstate;

    void OpenLevel(Ref<SceneObject> obj_pos);
    void CloseLevel();
    /// Whether the title still shows on its way out.
    bool IsClosing() const;
    void ResetData();
    void UpdateAllLevelNum(int allnum);
    /// `curlevel` counts from 0, and counts as reached.
    void UpdateLevelProgress(std::string level, int curlevel);
};

}  // namespace gr
