/*
 * Looks the dissolve component up from the grid's object at each call, so no pointer to it is kept
 * here.
 */
#include "stage/path/C3LevelPathItem.h"

#include "engine/core/reflect/Describe.h"
#include "stage/grid/GridDissolve.h"

namespace gr {

DESCRIBE(C3LevelPathItem, Component, point_center, point_battery, eff_path, centergrid, obj_word);

GridDissolve* C3LevelPathItem::Dissolve() const {
    return centergrid ? centergrid->object().GetInChildren<GridDissolve>(Search::All) : nullptr;
}

}  // namespace gr
