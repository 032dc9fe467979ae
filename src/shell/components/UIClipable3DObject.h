#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gr {

class Mask;
class Renderer;

/// Tells the shared materials of the renderers below it the rectangle of the nearest mask above it.
class UIClipable3DObject : public Component {
public:
    void OnParentChanged() override { Register(); }

private:
    void OnEnable() override { Register(); }
    void OnDisable() override { Register(); }
    void OnLateUpdate() override;
    void Register();

    Ref<Mask> parentMask;
    std::vector<Ref<Renderer>> renders;
};

}  // namespace gr
