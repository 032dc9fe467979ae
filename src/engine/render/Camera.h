#pragma once

#include <memory>
#include <optional>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gr {

/// Draws the renderers of some layers as seen along its object's +z, whatever the object's scale. Screen points are
/// pixels of its picture from the bottom left, with the distance in front of the camera as z.
class Camera : public Component {
public:
    bool orthographic = false;
    /// Degrees from the bottom of the picture to the top.
    float fieldOfView = 60;
    /// Half the height of an orthographic picture, in world units.
    float orthographicSize = 5;
    /// A picture narrower than this (width over height) keeps the width it would have and shows more above and below.
    float narrowestAspect = 0;
    float nearPlane = 0.3f;
    float farPlane = 200;

    /// Cameras with a target draw first; among the others, a higher order lies on top.
    int order = 0;
    LayerMask layers;
    /// Off for a camera that draws over another's picture.
    bool clear = true;
    Color backgroundColor{0, 0, 0, 1};
    /// Smooths the edges of meshes, for a camera that clears.
    bool antialias = false;
    /// Null is the screen.
    std::shared_ptr<RenderTexture> target;

    IVec2 pixelSize() const;
    Mat4 view() const;
    Mat4 projection() const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Where the line of sight through a screen point meets a plane; nothing if it runs along it or away from it.
    std::optional<Vec3> ScreenToPlane(Vec2 point, Vec3 onPlane, Vec3 normal) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of what is seen at that distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace gr
