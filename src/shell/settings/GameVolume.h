#pragma once

#include "shell/settings/SwitchRow.h"

namespace gr {

/// The settings row for the music, or the one for the sound effects.
class GameVolume : public SwitchRow {
public:
    std::vector<Ref<Image>> img_volume;
    bool IsBGM = false;
    bool curvolum = true;

    void OnClickedBGM();
    void OnClickedVolume();

private:
    void OnStart() override;
    void Refresh();
};

}  // namespace gr
