#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace gr {

class Renderer;

/// Lets a stage's grid spread out and dissolve, through the property "_Amount" of the renderer on its object and the
/// states "open" and "close" of the animator there.
class GridDissolve : public Component {
public:
    std::shared_ptr<Material> mat_open, mat_close;

    void PlayOpen() { Play(mat_open, "open"); }
    /// Does nothing to a grid that has not opened.
    void PlayClose();
    /// The event at the end of "close": hides the whole grid.
    void EndClose();

private:
    void OnEnable() override;
    void Play(const std::shared_ptr<Material>& material, std::string_view state);
    Renderer& SkinRenderer() const;
};

}  // namespace gr
