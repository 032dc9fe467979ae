#pragma once

#include "engine/render/Mesh.h"

namespace gr {

/// Positive only for a closed surface whose triangles all face outward.
inline float Volume(const MeshData& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

}  // namespace gr
