/*
 * Puts the matching material on the renderer before each animator state plays, and returns to the
 * opening one when the grid is hidden.
 */
#include "stage/grid/GridDissolve.h"

#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"

namespace gr {

DESCRIBE(GridDissolve, Component, mat_open, mat_close, PlayOpen, PlayClose, EndClose);

Renderer& GridDissolve::SkinRenderer() const {
    return *Ref(object().Get<Renderer>());
}

void GridDissolve::OnEnable() {
    SkinRenderer().material = mat_open;
    SkinRenderer().OwnMaterial().SetFloat("_Amount", 0);
}

void GridDissolve::Play(const std::shared_ptr<Material>& material, std::string_view state) {
    SkinRenderer().material = material;
    if (auto* animator = object().Get<Animator>()) animator->Play(state);
}

void GridDissolve::PlayClose() {
    const std::shared_ptr<Material>& material = SkinRenderer().material;
    // OnEnable writes exactly 0, so any other amount means that the opening has begun.
    if (material && material->GetFloat("_Amount") != 0) Play(mat_close, "close");
}

void GridDissolve::EndClose() {
    SkinRenderer().material = mat_open;
    // The parent takes this object with it, so showing the grid again runs OnEnable and resets the
    // amount.
    object().parent()->SetActive(false);
}

}  // namespace gr
