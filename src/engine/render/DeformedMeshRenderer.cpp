/*
 * Draws a pushed copy of the mesh, rebuilt only when the mesh's version or one of the five shape
 * values differs from the last build.
 */
#include "engine/render/DeformedMeshRenderer.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(DeformedMeshRenderer, MeshRenderer, sag, sagRadius, wave, waveRadius, waveWidth);

float DeformedMeshRenderer::DepthAt(float radius) const {
    constexpr float kNarrowest = 1e-3f;
    const float out = radius / std::max(sagRadius, kNarrowest);
    const float fromCrest = (radius - waveRadius) / std::max(waveWidth, kNarrowest);
    // At sagRadius `out` is 1, so a sag of 2 gives 2 / (1 + 1) = 1. On the crest cosine and
    // exponential are both 1, and the ripple pushes by the full -wave.
    return sag / (1 + out * out) - wave * std::cos(2 * fromCrest) * std::exp(-fromCrest * fromCrest);
}

void DeformedMeshRenderer::Draw(Painter& painter) {
    if (!mesh || !material) return;
    const std::array shape{sag, sagRadius, wave, waveRadius, waveWidth};
    if (deformedFrom_ != mesh->version() || deformedWith_ != shape) {
        deformedFrom_ = mesh->version();
        deformedWith_ = shape;
        // Starts from the untouched mesh each time, or the pushes would add up.
        MeshData& data = deformed_.Edit() = mesh->data();
        for (Vec3& position : data.positions) position.z += DepthAt(glm::length(Vec2(position)));
    }
    painter.DrawMesh(deformed_, object().localToWorld(), *material, color);
}

}  // namespace gr
