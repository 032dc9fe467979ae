/*
 * Passes the pager's callbacks on to static events, so listeners need no pager.
 */
#include "menus/levels/LevelDrag.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(LevelDrag, DragOnePage);

void LevelDrag::OnWake() {
    onDrageEndCallbackDelegata = {this, [] { OnDragEnd(); }};
    onMoveEndCallbackDelegata = {this, [] { OnMoveEnd(); }};
}

}  // namespace gr
