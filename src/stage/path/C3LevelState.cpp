/*
 * Drives the progress board: opening places it at an anchor, closing plays a clip, and the two
 * update methods set the title and switch markers on from the front of their lists. CloseLevel
 * leaves the board's object active, while ResetData hides it at once.
 */
#include "stage/path/C3LevelState.h"

#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"

namespace gr {

DESCRIBE(C3LevelState, Component, alllevel, levelfinished, Text_Level, animator_levelstate, CloseLevel, IsClosing,
         ResetData, UpdateAllLevelNum, UpdateLevelProgress);

namespace {

void ShowFirst(const std::vector<Ref<SceneObject>>& markers, int count) {
    // A count of 0 or less hides all markers, and one beyond the list shows them all.
    for (int i = 0; i < std::ssize(markers); ++i) markers[i]->SetActive(i < count);
}

}  // namespace

void C3LevelState::OpenLevel(Ref<SceneObject> obj_pos) {
    SceneObject& board = animator_levelstate->object();
    // Switching off first means that a board which is already showing is enabled anew.
    board.SetActive(false);
    board.SetActive(true);
    board.SetPosition(obj_pos->position());
    board.SetRotation(obj_pos->rotation());
}

void C3LevelState::CloseLevel() {
    animator_levelstate->Play("level_close");
}

bool C3LevelState::IsClosing() const {
    // A board that was hidden in the middle of the clip does not count as closing.
    return animator_levelstate->object().active() && animator_levelstate->IsPlaying("level_close");
}

void C3LevelState::ResetData() {
    animator_levelstate->object().SetActive(false);
}

void C3LevelState::UpdateAllLevelNum(int allnum) {
    ShowFirst(alllevel, allnum);
}

void C3LevelState::UpdateLevelProgress(std::string level, int curlevel) {
    Text_Level->text = std::move(level);
    // The index becomes a count: at level 0 one marker shows, at level 2 three.
    ShowFirst(levelfinished, curlevel + 1);
}

}  // namespace gr
