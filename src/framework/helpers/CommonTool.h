#pragma once

#include "engine/scene/SceneObject.h"

namespace gr::CommonTool {

/// Switches the object only if that differs from whether it shows. So one under a hidden parent cannot be hidden this
/// way, and comes back with the parent.
inline void SetActiveTool(SceneObject& object, bool state) {
    if (object.active() != state) object.SetActive(state);
}

}  // namespace gr::CommonTool
