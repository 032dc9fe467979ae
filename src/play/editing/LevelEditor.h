#pragma once

#include "engine/scene/Component.h"

namespace gr {

/// Starts the editing scene: the camera at its game angle over one centre, with no rings and no play.
class LevelEditor : public Component {
private:
    void OnStart() override;
};

}  // namespace gr
