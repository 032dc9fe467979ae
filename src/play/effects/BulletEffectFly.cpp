/*
 * Tints the particles, then runs two tweens of equal length: the light grows from nothing while it
 * flies a curve to the target, and the end of the flight destroys the object.
 */
#include "play/effects/BulletEffectFly.h"

#include "engine/core/reflect/Describe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "play/NewCircleControl.h"
#include "stage/colors/C3ColorControl.h"

namespace gr {

DESCRIBE(BulletEffectFly, Component, effect, MoveToTarget);

void BulletEffectFly::MoveToTarget(Ref<SceneObject> target) {
    constexpr float kSeconds = 0.5f;
    const Color color = C3ColorControl::instance().GetColorBulletEffectFly(NewCircleControl::instance().GetColorIdx());
    for (const Ref<ParticleSystem>& particles : effect) particles->startColor = color;

    object().SetLocalScale(Vec3(0));
    tween::LocalScale(object(), Vec3(1), kSeconds).Ease(Ease::OutBack);

    const Vec3 aside(Random::Looks().Range(0, 2) == 0 ? -1 : 1, 0, 0);
    // A point 30% of the way, moved one unit left or right at random, bends the path. From (0, 0,
    // 0) to (0, 10, 0) it is (-1, 3, 0) or (1, 3, 0). The target's position is read here once, so
    // later movement isn't followed.
    const Vec3 middle = Lerp(object().position(), target->position(), 0.3f) + aside;
    tween::FollowPath(object(), {middle, target->position()}, kSeconds, PathKind::CatmullRom)
        .Ease(Ease::InOutSine)
        .OnComplete([this] { object().Destroy(); });
}

}  // namespace gr
