/*
 * Register finds the renderers and the mask when the object is enabled, disabled or moved to
 * another parent; each late update then passes on the current rectangle, so a moving mask is
 * followed.
 */
#include "shell/components/UIClipable3DObject.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiPoints.h"

namespace gr {

DESCRIBE(UIClipable3DObject, Component);

void UIClipable3DObject::Register() {
    const std::vector<Renderer*> found = object().GetAllInChildren<Renderer>(Search::All);
    renders.assign(found.begin(), found.end());
    // Without a mask the update below turns clipping off at once, which matters as the materials
    // outlive this component's activity.
    parentMask = object().active() && enabled() ? object().GetInParents<Mask>() : nullptr;
    OnLateUpdate();
}

void UIClipable3DObject::OnLateUpdate() {
    const Rect clip = parentMask ? parentMask->ClipRect() : Rect();
    for (const Ref<Renderer>& renderer : renders) {
        if (!renderer || !renderer->material) continue;
        renderer->material->SetKeyword("ENABLE_CLIP_RECT", !IsEmpty(clip));
        if (!IsEmpty(clip)) renderer->material->SetVector("_ClipRect", Vec4(clip.min, clip.max));
    }
}

}  // namespace gr
