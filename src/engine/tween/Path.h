#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace gr {

enum class PathKind { Linear, CatmullRom };

/// A line through points, walked at even speed.
class Path {
public:
    /// `resolution` is the number of straight pieces that stand for each curved span.
    Path(std::span<const Vec3> points, PathKind kind, int resolution = 10);

    /// The point at that fraction of the length.
    Vec3 At(float fraction) const;

private:
    void Append(Vec3 point);

    std::vector<Vec3> points_;
    /// Along the path, from its start to each point.
    std::vector<float> distances_;
};

}  // namespace gr
