/*
 * Keeps the list of enabled renderers in Graphics and remembers for each whether an ancestor draws
 * it. The list holds plain pointers, so OnDisable must take out what OnEnable put in.
 */
#include "engine/render/Renderer.h"

#include "engine/core/reflect/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace gr {

DESCRIBE(Renderer, Component, material, sortingOrder);

namespace {

bool HasHostAbove(const SceneObject& object) {
    for (const SceneObject* above = object.parent(); above; above = above->parent())
        if (const Renderer* renderer = above->Get<Renderer>(); renderer && renderer->drawsDescendants()) return true;
    return false;
}

}  // namespace

Material& Renderer::OwnMaterial() {
    // Once `material` is replaced it differs from ownMaterial_, so the next call clones the new
    // one; until then the same copy is returned.
    if (!material || material != ownMaterial_)
        material = ownMaterial_ = material ? material->Clone() : std::make_shared<Material>();
    return *material;
}

RenderQueue Renderer::queue() const {
    return material && material->shader ? material->shader->source().queue : RenderQueue::Overlay;
}

Vec3 Renderer::sortingPoint() const {
    return object().position();
}

void Renderer::OnParentChanged() {
    hosted_ = HasHostAbove(object());
}

void Renderer::OnEnable() {
    // The parent may have changed while this was disabled, so the answer is worked out afresh.
    hosted_ = HasHostAbove(object());
    Graphics::Get().renderers_.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Graphics::Get().renderers_, this);
}

}  // namespace gr
