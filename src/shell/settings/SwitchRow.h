#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace gr {

class Image;

/// Base of the settings rows that are on or off.
class SwitchRow : public Component {
public:
    /// The tint of the row's images while it is off.
    Color color_grey{0.5f, 0.5f, 0.5f, 1};
    /// The two looks of its switch, so that the state is not told by colour alone.
    Ref<SceneObject> obj_on;
    Ref<SceneObject> obj_off;

protected:
    void Show(bool on, const std::vector<Ref<Image>>& images);
};

}  // namespace gr
