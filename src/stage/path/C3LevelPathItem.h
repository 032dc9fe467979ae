#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace gr {

class GridDissolve;

/// One place on the map where a small level can stand.
class C3LevelPathItem : public Component {
public:
    Ref<SceneObject> point_center;
    /// Where the map mover stands, and how it is turned, while this place is played.
    Ref<SceneObject> point_battery;
    Ref<SceneObject> eff_path;
    Ref<Animator> centergrid;
    /// The anchor of the progress board.
    Ref<SceneObject> obj_word;

    /// Null without a grid.
    GridDissolve* Dissolve() const;
};

}  // namespace gr
