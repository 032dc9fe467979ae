#pragma once

#include <vector>

#include "data/levels/LevelEnums.h"
#include "engine/scene/SceneObject.h"

namespace gr {

class Collider;
class RigidBody;
struct BulletSkinValue;

/// One of the launcher's balls. It wears a skin, and passes each contact on to whatever judges it.
class C3Ball : public Component {
public:
    Ref<SceneObject> trans_skinparent;
    Ref<Collider> ballCollider;
    /// The parts that show while it is whole, and while it bursts.
    std::vector<Ref<SceneObject>> obj_boom_false;
    std::vector<Ref<SceneObject>> obj_boom_true;

    PropBreakType balltype = PropBreakType::None;

    /// Null unless the object is a ball, which has "ball" in its name.
    static C3Ball* On(const SceneObject& object);

    /// Dresses it in the skin, or in the red-packet model. The launcher chooses the one ball that wears that.
    void SetColor(const BulletSkinValue& skinval, bool redPacket = false);
    /// See BulletEffect. A model without one stays as it is.
    void SetEffectState(bool isshow, bool state, int count);
    void PlayBoom(bool isboom);
    /// If this is the red-packet ball, opens its reward and makes it a plain ball again.
    void OpenRedPacket();

    /// It has made its one contact that counts, and touches nothing more until it is activated again.
    void SetCollision() { SetLatch(true); }
    void ResetCollision() { SetLatch(false); }
    bool IsCollision() const { return iscollision; }
    void IsTrigger(bool state);
    RigidBody& BallRigidBody() const;

    void OnContact(SceneObject& other) override;

private:
    void OnEnable() override { ResetCollision(); }
    void OnDisable() override;
    void SetLatch(bool latched);

    bool iscollision = false;
    /// The skin's model.
    Ref<SceneObject> obj_ball;
};

}  // namespace gr
