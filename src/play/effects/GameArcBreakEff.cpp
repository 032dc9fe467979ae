/*
 * Sets up a burst of shards by dividing the wanted number among a fixed list of particle systems
 * and giving each the glass's mesh, material and bounds.
 */
#include "play/effects/GameArcBreakEff.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(GameArcBreakEff, Component, allparsys, afterimage);

void GameArcBreakEff::SetValue(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& color, int maxCount,
                               const Planes& allboundry, Vec3 psize) {
    if (afterimage) afterimage->mesh = mesh;
    // At least four shards go to a system and at most ten systems are used. For 25 shards that is
    // 7 systems of 4; for 100 it is 10 systems of 10.
    const int each = std::max(4, maxCount / 10);
    const int used = std::min(10, (maxCount + 3) / 4);
    for (int i = 0; i < std::ssize(allparsys); ++i) {
        // Systems are filled before they are switched on.
        if (i < used) SetParticleValue(*allparsys[i], mesh, color, each, allboundry, psize);
        allparsys[i]->object().SetActive(i < used);
    }
}

void GameArcBreakEff::SetParticleValue(ParticleSystem& parsys, const std::shared_ptr<Mesh>& mesh,
                                       const std::shared_ptr<Material>& color, int maxCount, const Planes& allboundry,
                                       Vec3 psize) {
    // The splinters and glints below the system start on the glass too.
    for (ParticleSystem* system : parsys.object().GetAllInChildren<ParticleSystem>()) {
        system->shape.from = EmitFrom::Mesh;
        system->shape.mesh = mesh;
        system->shape.scale = psize * kShapeScale;
        // Systems that don't draw meshes keep their own material and don't collide; they only
        // share the place where they start.
        if (!system->mesh) continue;
        system->material = color;
        system->collisionPlanes = allboundry;
    }
    parsys.maxParticles = maxCount;
    parsys.material = color;
    parsys.collisionPlanes = allboundry;
}

}  // namespace gr
