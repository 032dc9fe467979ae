#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

/// Keeps a UI element over the launcher.
class BulletPos : public Component {
public:
    /// The element that is moved; its own by default.
    Ref<SceneObject> Rtrans;
    Vec3 screepos;
    Vec3 endpos;

private:
    void OnLateUpdate() override;
};

}  // namespace gr
