#pragma once

#include <vector>

#include "engine/ui/Mask.h"

namespace gr {

class Renderer;

/// A mask that also gives its corners to the renderers below it, each on a material of its own.
class ParticleUIMask : public Mask {
public:
    void OnResized() override { Apply(); }

private:
    void OnStart() override;
    void Apply();

    std::vector<Ref<Renderer>> list;
};

}  // namespace gr
