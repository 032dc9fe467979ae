/*
 * Gathers the parts of a ball skin once and then switches them together. SetEffectState is the one
 * place where looks, levels, particles, renderers and the animator are set; the shop preview only
 * calls it with different levels. FindParts runs on waking and again before each switch, so a skin
 * can be switched before it has woken.
 */
#include "play/effects/BulletEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/reflect/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

namespace gr {

DESCRIBE(BulletEffect, Component, effects_active, SetEffectState, SetShopShow, IniValue, UpdateModelAddRotate);

void ComboEffect::SetState(bool state) const {
    for (const Ref<SceneObject>& object : objects)
        if (object) object->SetActive(state);
}

void BulletEffect::FindParts() {
    // IniValue always leaves six entries in the list, so an empty list means that the parts
    // haven't been looked up yet.
    if (!comboList.empty()) return;
    IniValue();
    UpdateModelAddRotate();
}

void BulletEffect::IniValue() {
    effects.clear();
    meshRenderer.clear();
    // Particle systems are renderers too, but they are played and stopped, while the others are
    // enabled and disabled. Hence the two lists.
    for (Renderer* renderer : object().GetAllInChildren<Renderer>(Search::All)) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(renderer))
            effects.emplace_back(particles);
        else
            meshRenderer.emplace_back(renderer);
    }
    eff_animator = object().Get<Animator>();
    obj_distance = object().FindChild("distance");
    obj_show = object().FindChild("show");
    comboList.clear();
    for (int level = 1; level <= kLevels; ++level)
        comboList.push_back({{object().FindChild(fmt::format("distance/{}", level)),
                              object().FindChild(fmt::format("show/{}", level))}});
}

void BulletEffect::UpdateModelAddRotate() {
    if (const MeshRenderer* model = object().GetInChildren<MeshRenderer>(Search::All))
        trans_model = model->object();
    else
        Log::Info("没有找到模型{}", object().name);
    const std::vector<SceneWindmill*> rotators = object().GetAllInChildren<SceneWindmill>(Search::All);
    comp_rotate.assign(rotators.begin(), rotators.end());
}

void BulletEffect::SetEffectState(bool isshow, bool state, int count) {
    FindParts();
    if (obj_show) obj_show->SetActive(isshow);
    if (obj_distance) obj_distance->SetActive(!isshow);
    for (const Ref<SceneObject>& extra : effects_active) extra->SetActive(state);
    // The level index starts at 0, so a `count` of 2 turns on levels 1 to 3. Both looks of a level
    // are set together. When everything goes off, the levels stay as they were.
    if (state)
        for (int i = 0; i < std::ssize(comboList); ++i) comboList[i].SetState(count >= i);

    for (const Ref<ParticleSystem>& particles : effects) state ? particles->Play() : particles->Stop();
    for (const Ref<Renderer>& renderer : meshRenderer) renderer->SetEnabled(state);
    if (eff_animator) eff_animator->SetEnabled(state);
}

void BulletEffect::SetShopShow(bool isUnlock) {
    // A preview loop still running would overwrite the full look at its next turn.
    StopRoutine("LockShow");
    if (isUnlock)
        SetEffectState(true, true, kLevels);
    else
        StartRoutine("LockShow", LockShow());
}

Routine BulletEffect::LockShow() {
    // Begins with level 1 alone, shows all six after two seconds, and alternates until the routine
    // is stopped.
    for (bool full = false;; full = !full) {
        SetEffectState(true, true, full ? kLevels : 0);
        co_await Seconds(2);
    }
}

}  // namespace gr
