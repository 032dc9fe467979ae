/*
 * Owns the running tweens and moves them on by the time given to Step. A tween lives as long as
 * its owner reference is set: killing, completing or losing the owner leaves it null, and Step
 * erases such tweens after its loop. Callbacks can therefore add or kill tweens while the loop
 * runs.
 */
#include "engine/tween/Tweener.h"

#include "engine/core/Clock.h"

namespace gr {

TweenState& Tweener::Add(Object& owner, float seconds, TweenState::Begin begin) {
    TweenState& tween = *tweens_.emplace_back(std::make_unique<TweenState>());
    tween.owner = owner;
    tween.duration = seconds;
    tween.begin = std::move(begin);
    return tween;
}

void Tweener::Kill(const Object& owner) {
    for (const auto& tween : tweens_)
        if (tween->owner.get() == &owner) tween->owner = nullptr;
}

bool Tweener::IsTweening(const Object& owner) const {
    return std::ranges::any_of(tweens_, [&](const auto& tween) { return tween->owner.get() == &owner; });
}

void Tweener::Step(float seconds) {
    // The count is taken beforehand, so tweens added by callbacks first advance in the next Step.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i)
        if (tweens_[i]->owner) Advance(*tweens_[i], seconds);
    std::erase_if(tweens_, [](const auto& tween) { return !tween->owner; });
}

// Any of the calls made here may kill the tween.
void Tweener::Advance(TweenState& tween, float seconds) {
    tween.elapsed += seconds;
    const double played = tween.elapsed - tween.delay;
    if (played + Clock::kSlack < 0) return;
    if (!tween.apply) {
        // Runs before begin, so a change that onStart makes to the object is part of the start
        // value. Later loops keep that value, as apply is made only once.
        tween.onStart();
        if (!tween.owner) return;
        tween.apply = tween.begin();
    }

    const bool instant = !(tween.duration > 0);
    const bool done = instant || (tween.loops >= 0 && played + Clock::kSlack >= double{tween.duration} * tween.loops);
    // With duration 2 and 3 loops, 5 seconds played give 2.5 cycles: cycle 2 at progress 0.5. When
    // done, cycles is the exact loop count, so progress is exactly 1 however late the step came. A
    // Yoyo of 2 loops ends backward, at its start value.
    const double cycles = done ? std::max(tween.loops, 1) : std::max(played, 0.0) / tween.duration;
    const double cycle = done ? cycles - 1 : std::floor(cycles);
    const bool backward = tween.loopMode == LoopMode::Yoyo && std::fmod(cycle, 2) == 1;
    const auto progress = static_cast<float>(cycles - cycle);

    tween.apply(Eased(tween.ease, backward ? 1 - progress : progress));
    if (tween.owner) tween.onUpdate();
    // The owner is cleared first, so the tween no longer counts as running inside onComplete. If
    // apply or onUpdate killed it, onComplete is not called.
    if (done && std::exchange(tween.owner, nullptr)) tween.onComplete();
}

}  // namespace gr
