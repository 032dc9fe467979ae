#pragma once

#include <array>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "stage/props/SceneWindmill.h"

namespace gr {

class Animator;
class ParticleSystem;
class Renderer;

/// One level of a skin's effect: its object under "distance" and its object under "show". Either may be missing.
struct ComboEffect {
    std::array<Ref<SceneObject>, 2> objects;

    void SetState(bool state) const;
};

/// The switchboard on the root of a ball skin. The child "show" is the look at rest and "distance" the look in flight;
/// each has the children "1" to "6", the levels of the effect. It finds its parts itself, when it is first needed.
class BulletEffect : public Component {
public:
    static constexpr int kLevels = 6;

    /// Switched with the effects; the one field that a template sets.
    std::vector<Ref<SceneObject>> effects_active;

    std::vector<Ref<ParticleSystem>> effects;
    /// Every other renderer: meshes and trails.
    std::vector<Ref<Renderer>> meshRenderer;
    Ref<Animator> eff_animator;
    Ref<SceneObject> obj_show, obj_distance;
    std::vector<ComboEffect> comboList;
    /// The object of the first mesh, which the preview lets the player turn, and the rotators that it pauses meanwhile.
    Ref<SceneObject> trans_model;
    std::vector<Ref<SceneWindmill>> comp_rotate;

    /// `isshow` picks the resting look, `state` whether anything shows, and levels 1 to `count` + 1 are on.
    void SetEffectState(bool isshow, bool state, int count);
    /// The full effect, or for one still to be bought the plain look and the full one by turns.
    void SetShopShow(bool isUnlock);
    void IniValue();
    void UpdateModelAddRotate();

private:
    void OnWake() override { FindParts(); }
    void FindParts();
    Routine LockShow();
};

}  // namespace gr
