/*
 * Collects the renderers below it once at the start, then writes the mask's world bounds to their
 * materials, there and at each resize.
 */
#include "shell/components/ParticleUIMask.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(ParticleUIMask, Mask);

void ParticleUIMask::OnStart() {
    const std::vector<Renderer*> found = object().GetAllInChildren<Renderer>(Search::All);
    list.assign(found.begin(), found.end());
    Apply();
}

void ParticleUIMask::Apply() {
    const Rect corners = object().EnsureRect().worldBounds();
    for (const Ref<Renderer>& renderer : list) {
        // The list is not gathered again, so a renderer may have gone since the start.
        if (!renderer) continue;
        // Its own material keeps these bounds from reaching other objects.
        Material& material = renderer->OwnMaterial();
        material.SetFloat("_MinX", corners.min.x);
        material.SetFloat("_MinY", corners.min.y);
        material.SetFloat("_MaxX", corners.max.x);
        material.SetFloat("_MaxY", corners.max.y);
    }
}

}  // namespace gr
