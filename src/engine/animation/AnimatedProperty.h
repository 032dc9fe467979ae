#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/Clips.h"
#include "engine/scene/SceneObject.h"

namespace gr {

/// Sets one property of one object to a track's value at a time in seconds.
using AnimatedProperty = std::function<void(float)>;

/// Finds what a track's name stands for: "Child/Below:property", or "property" for `root` itself. A property is
///
///     position, rotation, scale           local
///     anchoredPosition, size              of the UI rectangle (size is the size delta)
///     active
///     Class.field, Class.enabled          any described field of a component
///     material._Name                      of the object's renderer, on its own copy of the material
///
/// and may end in .x .y .z .w or .r .g .b .a for one part of it. Empty, with a report, if there is no such thing.
AnimatedProperty BindProperty(SceneObject& root, std::string_view name, const Track& track, ReadContext& context);

}  // namespace gr
