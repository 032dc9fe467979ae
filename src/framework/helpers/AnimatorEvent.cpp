/*
 * Describes the component and its CloseSelf method to the reflection system.
 */
#include "framework/helpers/AnimatorEvent.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(AnimatorEvent, Component, CloseSelf);

}  // namespace gr
