/*
 * Draws its mesh once both mesh and material are set, and sorts by the centre of the mesh's
 * bounds, or the local origin without one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(MeshRenderer, Renderer, mesh, color);

void MeshRenderer::Draw(Painter& painter) {
    if (mesh && material) painter.DrawMesh(*mesh, object().localToWorld(), *material, color);
}

Vec3 MeshRenderer::sortingPoint() const {
    return object().ToWorld(mesh ? mesh->bounds().center() : Vec3());
}

}  // namespace gr
