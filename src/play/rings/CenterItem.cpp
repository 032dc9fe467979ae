/*
 * Wins the small level when a ball touches the centre. The ball is marked as collided before any
 * event goes out, and OnTrigger passes over marked balls. The hit is then reported as one break on
 * ring 0, the control moves on to the next circle, the shards are dressed, and the end of the
 * level is announced last.
 */
#include "play/rings/CenterItem.h"

#include "engine/core/reflect/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "play/NewCircleControl.h"
#include "shell/CommonFunc.h"
#include "stage/launcher/C3Ball.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {

DESCRIBE(CenterItem, Component, allparsys, subParsys, UpdateSubParsys);

void CenterItem::OnTrigger(SceneObject& other) {
    if (C3Ball* ball = C3Ball::On(other); ball && !ball->IsCollision()) HitCenter(*ball);
}

void CenterItem::HitCenter(C3Ball& ball) {
    ball.SetCollision();
    CommonFunc::HandheldVibrate();
    C3PlayerControl::instance().HitState(true);
    eventBreakCenter(0, 1);
    eventAddSkill(0);
    eventHitEnergy(object());
    NewCircleControl::instance().SetHitCircle();
    NewCircleControl::instance().ShowNextCircle();
    ShowEffCrazing();
    eventGameOver();
    // The ball has been recalled, so it will not hear of this contact itself.
    ball.OpenRedPacket();
}

void CenterItem::ShowEffCrazing() {
    const NewCircleControl& level = NewCircleControl::instance();
    // Each entry must be set, since none is tested here; UpdateSubParsys does pass over empty
    // ones.
    for (const Ref<ParticleSystem>& shards : allparsys) {
        shards->material =
            level.CurIsGoldCenter() ? level.GetColorMaterial(false, false, true) : level.GetModelMaterial();
        shards->collisionPlanes = level.allBoundryPanel;
    }
}

void CenterItem::UpdateSubParsys(float color_r, float color_g, float color_b, float color_a) {
    for (const Ref<ParticleSystem>& system : subParsys)
        if (system) system->startColor = {color_r, color_g, color_b, color_a};
}

}  // namespace gr
