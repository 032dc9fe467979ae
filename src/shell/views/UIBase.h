#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

/// A screen that stands in the scene from the start, and that UIManager shows and hides by its object's name.
class UIBase : public Component {
public:
    /// On the first showing only, before Open.
    virtual void Init() {}
    /// On every showing, once the object is active.
    virtual void Open() {}
    /// On every hiding, once the object is inactive.
    virtual void Close() {}
};

}  // namespace gr
