#pragma once

#include <optional>

#include "data/levels/OneCircleData.h"

namespace gr {

/// One small level: up to five rings, of which ring 1 is the innermost. See OneCircleData for what the columns mean.
struct CircleData {
    static constexpr int kMostRings = 5;

    int id = 0;
    /// The number of rings.
    int num = 1;
    std::optional<std::string> c_1_hit, c_2_hit, c_3_hit, c_4_hit, c_5_hit;
    int c_1_shape = 0, c_2_shape = 0, c_3_shape = 0, c_4_shape = 0, c_5_shape = 0;
    /// Only ring 1's sign counts: from there outward the rings that are not empty turn in alternate directions.
    float c_1_speed = 0, c_2_speed = 0, c_3_speed = 0, c_4_speed = 0, c_5_speed = 0;
    float c_1_speed_add = 1, c_2_speed_add = 1, c_3_speed_add = 1, c_4_speed_add = 1, c_5_speed_add = 1;
    int c_1_rotation_Y = 0, c_2_rotation_Y = 0, c_3_rotation_Y = 0, c_4_rotation_Y = 0, c_5_rotation_Y = 0;

    /// The rings, parsed on first use. An arc whose nested level leads back to this one is plain unbreakable glass.
    const std::vector<OneCircleData>& AllCircle() const;
    int GetCanHitNum() const;
    /// The points for breaking every arc.
    int GetAllScore() const;
    /// A level needs the speed of each of its rings: the rings past `num` need nothing, a ring's shape, pulse and tilt
    /// have their defaults, and a missing arc string is told of when the ring is parsed.
    bool NeedsCell(std::string_view column) const;

private:
    /// The rings as written.
    const std::vector<OneCircleData>& Parsed() const;
    /// Whether this level can be reached from `levelId` through nested levels.
    bool IsInside(int levelId) const;

    mutable std::vector<OneCircleData> parsed_;
    mutable std::vector<OneCircleData> rings_;
    mutable std::optional<int> canHitNum_;
    mutable std::optional<int> allScore_;
};

}  // namespace gr
