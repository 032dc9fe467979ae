#pragma once

#include <vector>

#include "data/levels/LevelEnums.h"
#include "engine/scene/SceneObject.h"

namespace gr {

/// The track on which a prop cube slides across the stage.
class GamePropCube : public Component {
public:
    /// By CubePropType.
    std::vector<Ref<SceneObject>> allcube;
    /// The track's ends, as local positions of a cube.
    Vec3 pos_from{-360, 0, 0};
    Vec3 pos_to{360, 0, 0};
    /// Seconds of one crossing.
    float movetime = 3;

    /// Sends that cube across, from either end.
    void SetCubeByType(CubePropType type);
    void ClearCube();

    void TestCubeGold() { SetCubeByType(CubePropType::Gold); }
    void TestCubeBullet() { SetCubeByType(CubePropType::Bullet); }
    void TestCubePropReplace() { SetCubeByType(CubePropType::PropReplace); }
};

}  // namespace gr
