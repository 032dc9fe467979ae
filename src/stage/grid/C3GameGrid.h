#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace gr {

/// A square grid of line objects, with stars scattered on its crossings: one in every row and every column.
class C3GameGrid : public Component {
public:
    static inline Event<> eventGameGridEnd;

    /// The scene turns one set of lines across the other.
    Ref<SceneObject> parent_horizontal, parent_vertical, parent_star;
    Ref<SceneObject> obj_item, obj_star;
    float minpos = -10, maxpos = 10, interval = 0.5f;
    Vec3 base_size{0, 1, 1};
    std::vector<Ref<SceneObject>> list_horizontal, list_vertical, list_star;
    bool PlayEnd = false;
    bool isrotate = false;

    /// Shows the lines for a frame, scatters the stars anew, and then raises the event.
    void PlayStarGrid();
    void ClearStarGrid();
    void ResetRoatation();
    void PlayAutoRoatation() { isrotate = true; }

private:
    DESCRIBED
    void OnStart() override { IniGrid(); }
    void IniGrid();
    /// The lines alone.
    void IniGrid_model();
    void DestroyAll();
    void RandomPos();
    Routine PlayStar();
    void ShowLines(bool shown);
};

}  // namespace gr
