/*
 * Describes the button's handler, which is defined inline in the class.
 */
#include "stage/props/C3GameNextPlay.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(C3GameNextPlay, Component, OnClickedPlay);

}  // namespace gr
