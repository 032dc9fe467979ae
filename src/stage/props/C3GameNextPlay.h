#pragma once

#include "engine/scene/Component.h"

namespace gr {

/// A developer's button that only shows in the log that it was pressed.
class C3GameNextPlay : public Component {
public:
    void OnClickedPlay() { Log::Info("开始"); }
};

}  // namespace gr
