#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"

namespace gr {

class MeshRenderer;

/// The shards of a broken piece of glass: they start on its mesh, have its material and bounce off the stage's bounds.
class GameArcBreakEff : public Component {
public:
    using Planes = std::vector<Ref<SceneObject>>;

    /// The systems' objects are scaled down by as much, so that shards start where the glass was.
    static constexpr float kShapeScale = 160;

    std::vector<Ref<ParticleSystem>> allparsys;
    /// Shows the piece whole for a moment, as a flash.
    Ref<MeshRenderer> afterimage;

    /// Spreads about `maxCount` shards over as many systems as that takes, and switches the others off.
    void SetValue(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& color, int maxCount,
                  const Planes& allboundry, Vec3 psize);
    static void SetParticleValue(ParticleSystem& parsys, const std::shared_ptr<Mesh>& mesh,
                                 const std::shared_ptr<Material>& color, int maxCount, const Planes& allboundry,
                                 Vec3 psize);
};

}  // namespace gr
