#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace gr {

/// The events of the centre's clips "next" and "end", which must call ClearCircle and later PlayWin, once each.
class CenterBreak : public Component {
public:
    static inline Event<> eventCloseGameUI;
    static inline Event<> eventCenterBreakEnd;

    std::string sound_explode = "break_center";
    /// The burst of a plain centre. A gold centre's coins spring from its parent.
    Ref<SceneObject> eff_NomalCenter;

    /// The centre shatters and takes the rings with it.
    void ClearCircle();
    // The grid ripples, recovers and dissolves.
    void PlayBodong();
    void PlayHuifu();
    void PlayCreateGrid();
    void PlayWin() { eventCenterBreakEnd(); }
};

}  // namespace gr
