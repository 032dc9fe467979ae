#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace gr {

class Sweep;

/// A shape that rigid bodies run into and rays find, while it is enabled and its object is not scaled to nothing.
/// It may be moved, turned and rebuilt freely.
class Collider : public Component {
public:
    /// Bodies pass through a trigger, and both sides get OnTrigger in place of OnContact.
    bool trigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    virtual Bounds LocalBounds() const = 0;
    /// Offers the sweep those of its convex pieces that may lie inside `near`, a box in local space.
    virtual void Meet(Sweep& sweep, const Bounds& near) const = 0;

    /// Where it stood at the fixed step with that number, if a body was moving then.
    Mat4 lastPlacement_{1};
    int64_t lastStep_ = -1;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    /// Scaled by the object's largest axis.
    float worldRadius() const;

private:
    Bounds LocalBounds() const override { return {Vec3(-radius), Vec3(radius)}; }
    void Meet(Sweep& sweep, const Bounds& near) const override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

private:
    Bounds LocalBounds() const override { return {size * -0.5f, size * 0.5f}; }
    void Meet(Sweep& sweep, const Bounds& near) const override;
};

/// The surface of a mesh, from both sides. It keeps no tree: picking the few triangles near a ball out of a ring's
/// thousand takes microseconds, and so a mesh that is rebuilt every frame costs nothing extra.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> mesh;

private:
    Bounds LocalBounds() const override { return mesh ? mesh->bounds() : Bounds(); }
    void Meet(Sweep& sweep, const Bounds& near) const override;
};

}  // namespace gr
