/*
 * Describes the component and its CloseSelf method for reflection.
 */
#include "stage/grid/GameCreateGrid.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(GameCreateGrid, Component, CloseSelf);

}  // namespace gr
