/*
 * Builds the sector as a strip of quads between the outer and the inner edge.
 */
#include "play/editing/CircleMake.h"

namespace gr {

std::shared_ptr<Mesh> CircleMake::CreateMesh(const SectorData& newData) {
    constexpr float kGapDegrees = 2;
    constexpr float kSegmentLength = 10;
    // A sector with a hole gives up two degrees as a gap to its neighbour. At 62 degrees and an
    // outer radius of 100, the remaining 60 degrees make an edge of about 104.7 units, hence 10
    // segments.
    const float angle = glm::radians(newData.angleDegree - (newData.innerRadius != 0 ? kGapDegrees : 0));
    const float fitting = newData.outRadius * angle / kSegmentLength;
    // Written as a negation so that NaN also ends here.
    if (!(fitting >= 1)) return std::make_shared<Mesh>();
    const auto segments = static_cast<uint32_t>(fitting);

    MeshData data;
    for (uint32_t k = 0; k <= segments; ++k) {
        const float along = angle * (segments - k) / segments;
        for (const float radius : {newData.outRadius, newData.innerRadius}) {
            const Vec3 point = data.positions.emplace_back(radius * std::cos(along), radius * std::sin(along), 0);
            data.uvs.emplace_back(0.5f + point.x / (2 * newData.outRadius), 0.5f);
        }
        // Pair k has its outer point at 2k and its inner one at 2k + 1; two triangles join it to
        // the next pair, which the last one lacks.
        if (k < segments)
            data.indices.insert(data.indices.end(), {2 * k, 2 * k + 3, 2 * k + 1, 2 * k + 2, 2 * k + 3, 2 * k});
    }
    data.RecalculateNormals();
    data.RecalculateTangents();
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace gr
