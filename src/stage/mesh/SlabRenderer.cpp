/*
 * Turns each slab into a strip of paired vertices along its middle line and draws all strips with
 * one call. The vertices carry the slab's measures, so the shader can work out the outline. The
 * strips are kept between frames and rebuilt only when the list of slabs changes.
 */
#include "stage/mesh/SlabRenderer.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"
#include "stage/mesh/BandLayout.h"

namespace gr {

DESCRIBE(Slab, void, radius, angle, length, width, depth, straight, mitre);
DESCRIBE(SlabRenderer, MeshRenderer, slabs);

namespace {

constexpr int kSlabPass = 1;
constexpr float kRadiansPerStep = 0.2f;
/// Room beyond each tip for the wall and the glow.
constexpr float kOverhang = 0.13f;
constexpr float kMitredCorner = 0.02f;

}  // namespace

void AddRibbon(MeshData& mesh, const Slab& slab) {
    // The step count and the curved angles divide by the radius.
    if (slab.radius <= 0) return;
    const float reach = (slab.length + slab.width * std::abs(slab.mitre)) / 2 + kOverhang;
    // A curved strip turns at most 0.2 radians a step. With radius 1, length 1 and no mitre, reach
    // is 0.63, and 1.26 / 0.2 = 6.3 gives 7 steps. A straight strip needs only its two ends.
    const int steps = slab.straight ? 1 : static_cast<int>(2 * reach / slab.radius / kRadiansPerStep) + 1;
    // A round end is a half circle across the slab, or as much of one as a slab shorter than it is wide has room for.
    const float corner = slab.straight ? kMitredCorner : std::min(slab.width, slab.length) / 2;
    const Vec4 outline(slab.length / 2, slab.width / 2, corner, slab.mitre);

    for (int i = 0; i <= steps; ++i) {
        const float along = Lerp(-reach, reach, static_cast<float>(i) / static_cast<float>(steps));
        // On a curve the distance along becomes an angle and the direction changes with it; a
        // straight slab keeps the direction of its middle and moves along the tangent.
        const Vec2 outward = PointOnRing(slab.angle + (slab.straight ? 0 : glm::degrees(along / slab.radius)), 1);
        const Vec2 point = outward * slab.radius + Vec2(outward.y, -outward.x) * (slab.straight ? along : 0);
        const auto inner = static_cast<uint32_t>(mesh.positions.size());
        // Both vertices of a pair lie on the same point and differ only in their side, -1 for
        // inner and 1 for outer.
        for (const float side : {-1.0f, 1.0f}) {
            mesh.positions.emplace_back(point, -slab.depth / 2);
            mesh.normals.emplace_back(outward, slab.straight ? 1 : 0);
            mesh.uvs.emplace_back(along, side);
            mesh.colors.emplace_back(outline);
        }
        // Two triangles join this pair to the one before it, which starts at inner - 2; the first
        // pair has none before it.
        if (i > 0)
            mesh.indices.insert(mesh.indices.end(), {inner - 2, inner - 1, inner + 1, inner - 2, inner + 1, inner});
    }
}

void SlabRenderer::Draw(Painter& painter) {
    // The material counts as glass if its shader has a pass with index 1.
    const bool glass = material && material->shader && material->shader->source().passes > kSlabPass;
    if (!glass || slabs.empty()) return MeshRenderer::Draw(painter);

    // The slabs are compared by value, so they can be edited in place without a notice. Colour and
    // transform are passed at each draw and need no rebuild.
    if (builtFrom_ != slabs) {
        builtFrom_ = slabs;
        MeshData& data = ribbons_.Edit();
        data.Clear();
        for (const Slab& slab : slabs) AddRibbon(data, slab);
    }
    painter.DrawMesh(ribbons_, object().localToWorld(), *material, color, kSlabPass);
}

}  // namespace gr
