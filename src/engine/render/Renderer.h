#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace gr {

class Painter;

/// Base of the components that cameras draw: by queue, then by sorting order, then from far to near.
///
/// A renderer may take over all the renderers below its object, as a canvas does. Cameras then leave those alone, and
/// it calls their Draw where they belong among its own triangles.
class Renderer : public Component {
public:
    /// Shared with all who use it.
    std::shared_ptr<Material> material;
    int sortingOrder = 0;

    /// This renderer's own copy of its material, made when first asked for and again after `material` is replaced.
    Material& OwnMaterial();

    virtual void Draw(Painter& painter) = 0;

    /// That of the material's shader; Overlay without one.
    virtual RenderQueue queue() const;
    /// The point in the world by whose distance it is sorted.
    virtual Vec3 sortingPoint() const;
    virtual bool drawsDescendants() const { return false; }
    /// Whether a renderer on an ancestor draws it.
    bool hosted() const { return hosted_; }

    // A class that overrides one of these three calls it too.
    void OnParentChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> ownMaterial_;
    bool hosted_ = false;
};

}  // namespace gr
