/*
 * Gives every listed system the same mesh twice, as the particle and as the shape to emit from,
 * and the same start colour.
 */
#include "stage/props/GamePropBreakEff.h"

#include "engine/core/reflect/Describe.h"

namespace gr {

DESCRIBE(GamePropBreakEff, Component, allparsys, SetValue);

void GamePropBreakEff::SetValue(const std::shared_ptr<Mesh>& mesh, Color color) {
    for (const Ref<ParticleSystem>& parsys : allparsys) {
        parsys->mesh = parsys->shape.mesh = mesh;
        parsys->shape.from = EmitFrom::Mesh;
        parsys->startColor = color;
    }
}

}  // namespace gr
