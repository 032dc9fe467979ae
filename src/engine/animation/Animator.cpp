/*
 * Plays clips as named states. Animators::Step advances each running animator, which moves its
 * time, poses the object through bound properties, fires the events it has passed and goes on to
 * the next state. Properties and event handlers may call Play or disable the animator in the
 * middle of this. Each such change raises take_, and the loops in Advance and Pose compare it with
 * the value they began with to notice that their clip is no longer current.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Clock.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/Scene.h"

namespace gr {

DESCRIBE(Animator, Component, clips, speed, Play, state);

namespace {

/// Bounds the work of one frame when states of no length follow each other in a circle.
constexpr int kMostStatesPerFrame = 64;

}  // namespace

void Animator::OnEnable() {
    Animators::Get().running_.push_back(this);
    if (clips && !clips->start.empty()) Play(clips->start);
}

void Animator::OnDisable() {
    // The entry is nulled, not erased, because this may run inside Animators::Step, which walks
    // the list by index and removes the nulls afterwards.
    std::ranges::replace(Animators::Get().running_, this, nullptr);
    state_ = {};
    clip_ = nullptr;
    ++take_;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!running()) return;
    if (!clips || !clips->states.contains(state)) return Log::Error("{}: there is no state \"{}\"", label(), state);

    const auto& [name, clip] = *clips->states.find(state);
    state_ = name;
    clip_ = &clip;
    // In a clip of 2 seconds, 1.25 starts a looping one at 0.5 and any other at its end, 2.
    time_ = clip.length * (clip.loop ? glm::fract(normalizedTime) : Clamp01(normalizedTime));
    // Needs events sorted by time. Earlier ones are skipped, while one exactly at the start time
    // is still to fire.
    nextEvent_ = std::ranges::lower_bound(clip.events, time_, {}, &ClipEvent::time) - clip.events.begin();
    ended_ = false;
    ++take_;
    Pose();
}

float Animator::normalizedTime() const {
    return clip_ && clip_->length > 0 ? time_ / clip_->length : 0;
}

// Time beyond the end is carried into the next state. With a length of 1, a time of 0.9 and a step
// of 0.3, the clip is posed at 1, its last events fire, and a loop starts over with 0.2 left.
void Animator::Advance(float seconds) {
    for (int states = 0; clip_ && !ended_ && states < kMostStatesPerFrame; ++states) {
        const Clip& clip = *clip_;
        const uint32_t take = take_;
        const float beyondEnd = time_ + seconds - clip.length;
        // The slack lets a time that rounding left just short of the end count as the end.
        const bool ends = beyondEnd + Clock::kSlack >= 0;
        time_ = ends ? clip.length : time_ + seconds;
        Pose();
        // The index moves on before the handler runs, so a Play inside it can set nextEvent_
        // without having it changed afterwards.
        while (take == take_ && nextEvent_ < clip.events.size() &&
               clip.events[nextEvent_].time <= time_ + Clock::kSlack)
            Fire(clip.events[nextEvent_++]);
        if (take != take_ || !ends) return;

        seconds = std::max(beyondEnd, 0.0f);
        // Set before Play, which clears it on success. With nothing to follow, it stays set and
        // the last pose holds.
        ended_ = true;
        if (clip.loop && clip.length > 0)
            Play(state_);
        else if (!clip.next.empty())
            Play(clip.next);
    }
}

void Animator::Pose() {
    const uint32_t take = take_;
    for (AnimatedProperty& property : PropertiesOf(*clip_))
        if (take == take_) property(time_);
}

// Binds a clip on first use, so names that cannot be found are reported once and then left out.
std::vector<AnimatedProperty>& Animator::PropertiesOf(const Clip& clip) {
    const auto [entry, isNew] = properties_.try_emplace(&clip);
    if (isNew) {
        ReadContext context(fmt::format("{} ({})", label(), clips->path()));
        for (const auto& [name, track] : clip.tracks)
            if (AnimatedProperty property = BindProperty(object(), name, track, context))
                entry->second.push_back(std::move(property));
    }
    return entry->second;
}

Animator::Handler Animator::FindHandler(std::string_view name) const {
    if (const auto [type, methodName] = Types::FindOwner(name); type) {
        Component* target = nullptr;
        // A qualified name prefers the nearest owner, from this object upwards, before looking
        // through the scene.
        for (const SceneObject* above = &object(); above && !target; above = above->parent())
            target = above->Get(*type);
        return {target ? target : Scene::Find(*type), type->FindMethod(methodName)};
    }
    for (const auto& component : object().components())
        if (const MethodInfo* method = component->type().FindMethod(name)) return {component.get(), method};
    return {};
}

void Animator::Fire(const ClipEvent& event) {
    const Handler handler = FindHandler(event.method);
    if (handler.target && handler.method)
        handler.method->Call(handler.target, event.arguments.get());
    else
        Log::Error("{}: nothing takes the event \"{}\"", label(), event.method);
}

void Animator::Validate() {
    if (!clips) return;
    for (const auto& [name, clip] : clips->states) {
        PropertiesOf(clip);
        // Tests just the method, since the target of a qualified name is looked up again when the
        // event fires.
        for (const ClipEvent& event : clip.events)
            if (!FindHandler(event.method).method)
                Log::Error("{}: nothing takes the event \"{}\" of \"{}\"", label(), event.method, name);
    }
}

void Animators::Step(float seconds) {
    // The count is fixed beforehand, so animators enabled during the step wait for the next one. A
    // negative speed counts as 0.
    for (size_t i = 0, count = running_.size(); i < count; ++i)
        if (Animator* animator = running_[i]) animator->Advance(seconds * std::max(animator->speed, 0.0f));
    std::erase(running_, nullptr);
}

}  // namespace gr
