#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace gr {

/// The glass model at a small level's centre. Whenever it is shown it picks its model and glass anew and fades in.
class GameCenterItem : public Component {
public:
    /// One of each for every model.
    std::vector<Ref<Animator>> _all_qitai;
    std::vector<Ref<MeshRenderer>> mesh_centers;
    /// Seconds.
    float opentime = 1;
    std::shared_ptr<Material> mat;
    /// The model that shows.
    int idx = 0;

    void PlayOpen();
    /// The effect animator of the model that shows.
    Ref<Animator> animator_qitai() const { return _all_qitai.at(idx); }

private:
    void OnEnable() override { PlayOpen(); }
    Routine ChangeMaterialTransparency();
};

}  // namespace gr
