/*
 * Starts a linear tween to the target's local position, read once at the start, so a target that
 * moves later is not followed.
 */
#include "framework/helpers/MoveToTranform.h"

#include "engine/core/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace gr {

DESCRIBE(MoveToTranform, Component, movetime);

void MoveToTranform::SetValue(const SceneObject& trans, float time, Callback<> callback) {
    movetime = time;
    SetValue(trans, std::move(callback));
}

void MoveToTranform::SetValue(const SceneObject& trans, Callback<> callback) {
    CallBack = std::move(callback);
    tween::FollowLocalPath(object(), {trans.localPosition()}, movetime, PathKind::CatmullRom)
        .Ease(Ease::Linear)
        .OnComplete(this, [this] {
            // Taken out of the member before it runs, so the member is already empty during the
            // call. It has to run before Destroy gives up the object.
            std::exchange(CallBack, nullptr)();
            object().Destroy();
        });
}

}  // namespace gr
