/*
 * Shows and flips one of two sound states held by PlayerData, chosen by IsBGM. curvolum is only a
 * copy, so each click sets the opposite there and Refresh() reads it back before drawing the row.
 */
#include "shell/settings/GameVolume.h"

#include "data/player/PlayerData.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Image.h"

namespace gr {

DESCRIBE(GameVolume, SwitchRow, img_volume, IsBGM, curvolum, OnClickedBGM, OnClickedVolume);

void GameVolume::OnStart() {
    if (IsBGM)
        PlayerData::instance().UpdateBGM();
    else
        PlayerData::instance().UpdateVolume();
    Refresh();
}

void GameVolume::OnClickedBGM() {
    PlayerData::instance().SetBGMState(!curvolum);
    Refresh();
}

void GameVolume::OnClickedVolume() {
    PlayerData::instance().SetVolumeState(!curvolum);
    Refresh();
}

void GameVolume::Refresh() {
    curvolum = IsBGM ? PlayerData::instance().GetBGMState() : PlayerData::instance().GetVolumeState();
    Show(curvolum, img_volume);
}

}  // namespace gr
