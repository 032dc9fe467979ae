#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace gr {

/// A ribbon that faces the camera, along the way its object has lately come. "Start" is the end at the object; u runs
/// from there along the ribbon and v across it.
class TrailRenderer : public Renderer {
public:
    /// Seconds for which a point of the way is kept.
    float time = 0.3f;
    /// Scaled with the object.
    float startWidth = 0.1f;
    float endWidth = 0;
    Color startColor{1};
    Color endColor{1, 1, 1, 0};

    /// Forgets the way so far; for an object that jumps.
    void Clear() { points_.clear(); }

    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnLateUpdate() override;

    /// Oldest first.
    std::vector<Point> points_;
};

}  // namespace gr
