#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/tween/Ease.h"

namespace gr {

enum class LoopMode { Restart, Yoyo };

/// One running tween.
struct TweenState : Object {
    /// Takes the eased progress.
    using Apply = std::function<void(float)>;
    /// Called when the delay ends, to take the start value.
    using Begin = std::function<Apply()>;

    /// Null once the tween has ended.
    Ref<Object> owner;
    Begin begin;
    Apply apply;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    /// Below 0: for ever.
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
};

/// Steps every tween by game time, oldest first. One that is made during the step waits for the next.
class Tweener : public Service<Tweener> {
public:
    TweenState& Add(Object& owner, float seconds, TweenState::Begin begin);
    void Kill(const Object& owner);
    bool IsTweening(const Object& owner) const;

    void Step(float seconds);

private:
    static void Advance(TweenState& tween, float seconds);

    std::vector<std::unique_ptr<TweenState>> tweens_;
};

}  // namespace gr
