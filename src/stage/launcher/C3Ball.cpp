/*
 * Swaps the ball's model to suit its skin and routes contacts to an arc, a prop cube or the
 * launcher. The worn model's name is state too: it decides whether a new model is needed and
 * whether a red packet is there to open. Disabling the object makes its body kinematic, which the
 * launcher has to undo before a shot.
 */
#include "stage/launcher/C3Ball.h"

#include "data/tables/BulletSkinConfig.h"
#include "engine/core/reflect/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "monetization/sdk/SdkParams.h"
#include "play/NewCircleControl.h"
#include "play/effects/BulletEffect.h"
#include "play/props/GamePropCubeItem.h"
#include "play/rings/ArcItem.h"
#include "shell/CommonFunc.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {
namespace {

constexpr std::string_view kRedBallPath = "Prefabs/Skin/hongbao";
constexpr std::string_view kRedBallName = "hongbao";

}  // namespace

DESCRIBE(C3Ball, Component, trans_skinparent, ballCollider, obj_boom_false, obj_boom_true, balltype, IsCollision,
         SetColor, PlayBoom, SetCollision, ResetCollision, IsTrigger);

C3Ball* C3Ball::On(const SceneObject& object) {
    // The name alone is not enough: without the component the result is null too.
    return object.name.find("ball") == std::string::npos ? nullptr : object.Get<C3Ball>();
}

void C3Ball::SetColor(const BulletSkinValue& skinval, bool redPacket) {
    const auto model = Resources::Load<Template>(redPacket ? std::string(kRedBallPath)
                                                           : fmt::format("effect/{}_distance", skinval.res));
    // A model of the right name is kept. If the wanted one cannot be loaded, the old one still
    // goes and the ball is left bare.
    if (obj_ball && !(model && obj_ball->name == model->root().name)) std::exchange(obj_ball, nullptr)->DestroyNow();
    if (!model) return;

    if (!obj_ball) obj_ball = CommonFunc::CreateObject(trans_skinparent.get(), model->root());
    CommonFunc::SetLayer(*obj_ball, LayerByName("ball"));
    SetEffectState(true, true, C3PlayerControl::kFullEffect);
}

void C3Ball::SetEffectState(bool isshow, bool state, int count) {
    if (BulletEffect* effect = obj_ball ? obj_ball->Get<BulletEffect>() : nullptr)
        effect->SetEffectState(isshow, state, count);
}

void C3Ball::PlayBoom(bool isboom) {
    for (const Ref<SceneObject>& part : obj_boom_false) part->SetActive(!isboom);
    for (const Ref<SceneObject>& part : obj_boom_true) part->SetActive(isboom);
    if (!isboom) return;

    // On the stage, where it stays when the ball is taken back.
    SceneObject* stage = NewCircleControl::instance().object().parent();
    if (SceneObject* burst = Scene::Spawn("effect/" + C3PlayerControl::SelectedSkin().resboom, stage))
        burst->SetPosition(object().position());
}

void C3Ball::OpenRedPacket() {
    // SetColor below puts on a plain model, so a second contact stops here and the reward opens
    // once.
    if (!obj_ball || obj_ball->name != kRedBallName) return;
    Log::Info("红包球判断");
    SdkParams::instance().ShowRedPacketBallReward();
    SetColor(C3PlayerControl::SelectedSkin());
    // It is spent: the next shot shows it again.
    SetEffectState(true, false, 0);
}

void C3Ball::IsTrigger(bool state) {
    ballCollider->trigger = state;
}

RigidBody& C3Ball::BallRigidBody() const {
    return *object().Get<RigidBody>();
}

void C3Ball::OnContact(SceneObject& other) {
    // Balls that touch each other are not judged, and open no red packet.
    if (On(other)) return;
    if (ArcItem* arc = other.GetInParents<ArcItem>())
        arc->CollisionEnter(object());
    else if (GamePropCubeItem* cube = other.GetInParents<GamePropCubeItem>())
        cube->CollisionEnter(object());
    else
        C3PlayerControl::instance().CloseBall(*this, other);
    // Runs whichever of the three took the contact.
    OpenRedPacket();
}

void C3Ball::OnDisable() {
    // A kinematic body ignores forces, so a waiting ball stays put until FireBall releases it.
    BallRigidBody().kinematic = true;
}

void C3Ball::SetLatch(bool latched) {
    iscollision = latched;
    // The flag only records the latch; switching off the collider is what ends the contacts.
    ballCollider->SetEnabled(!latched);
}

}  // namespace gr
