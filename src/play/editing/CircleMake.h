#pragma once

#include "data/levels/SectorData.h"
#include "engine/render/Mesh.h"

namespace gr {

/// Builds a flat annular sector in the x-y plane, for looking at an arc's outline.
class CircleMake {
public:
    /// There is a segment to every ten units of the outer edge, so a sector smaller than that has no triangles.
    static std::shared_ptr<Mesh> CreateMesh(const SectorData& newData);
    static std::shared_ptr<Mesh> CreateMesh3D(const SectorData& newData) { return CreateMesh(newData); }
};

}  // namespace gr
