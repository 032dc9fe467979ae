#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"

namespace gr {

/// A burst of copies of a mesh, from that mesh's surface.
class GamePropBreakEff : public Component {
public:
    std::vector<Ref<ParticleSystem>> allparsys;

    void SetValue(const std::shared_ptr<Mesh>& mesh, Color color);
};

}  // namespace gr
