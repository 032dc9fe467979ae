/*
 * Draws a level's cell by comparing its id with the player's current level. The group's unlock
 * state does not affect the look; it is only kept for the click event.
 */
#include "menus/levels/LevelItem.h"

#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "shell/CommonFunc.h"

namespace gr {

DESCRIBE(LevelItem, Component, text_levelidx, obj_passed, obj_current, obj_lock, obj_gold, staritem, levelIdx,
         conIsUnlock, isunlock, OnClickedLevel);

int LevelItem::StarsOf(int levelId) {
    const NewLevelValue* level = ConfigControl::instance().NewLevelConf().GetValueById(levelId);
    const PlayerLevelValue record = PlayerData::instance().GetLevelState(levelId);
    // An id that is missing from the table earns no stars.
    return level ? CommonFunc::GetStarNum(record.IsPass(), record.maxscore, *level) : 0;
}

void LevelItem::SetValue(int idx, const ConstellationValue& conVal, bool groupIsUnlock) {
    const int id = conVal.LevelIDs()[idx];
    const int next = PlayerData::instance().GetCurLevelID();
    levelIdx = idx;
    conIsUnlock = groupIsUnlock;
    // If the current level is 5, then 4 is passed, 5 is current and unlocked, and 6 is locked.
    isunlock = id <= next;

    text_levelidx->SetNumber(id);
    obj_passed->SetActive(id < next);
    obj_current->SetActive(id == next);
    obj_lock->SetActive(!isunlock);
    obj_gold->SetActive(PlayerData::instance().IsGoldCenter(id));
    const int stars = StarsOf(id);
    for (int i = 0; i < std::ssize(staritem); ++i) staritem[i]->SetActive(i < stars);
}

}  // namespace gr
