#pragma once

namespace gr {

/// The annular sector that one arc fills.
struct SectorData {
    SectorData() = default;
    SectorData(float innerR, float outR, float angle) : outRadius(outR), innerRadius(innerR), angleDegree(angle) {}

    float outRadius = 6;
    float innerRadius = 3;
    float angleDegree = 360;
};

}  // namespace gr
