/*
 * Describes the fields that drawn UI elements have in common for reflection.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Material.h"

namespace gr {

DESCRIBE(Graphic, UiElement, color, touchable, touchMargin, material);

}  // namespace gr
