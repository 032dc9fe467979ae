#pragma once

#include <string>

#include "data/levels/LevelEnums.h"
#include "engine/scene/SceneObject.h"

namespace gr {

class MeshRenderer;

/// One prop cube. A ball that meets a collider on it or below it breaks it and wins its prize.
class GamePropCubeItem : public Component {
public:
    // Each with the cube's object; two with the text of what was paid.
    static inline Event<SceneObject&> eventPropCubeReplace;
    static inline Event<SceneObject&, const std::string&> eventHitGold;
    static inline Event<SceneObject&, const std::string&> eventHitBullet;

    CubePropType curtype = CubePropType::Gold;
    std::string sound_change = "change";

    void CollisionEnter(SceneObject& obj_collision);
    /// The first on the cube or below it.
    MeshRenderer& meshrenderer() const;

private:
    void GiveReplace();
    void GiveBalls();
    void GiveGold();
};

}  // namespace gr
