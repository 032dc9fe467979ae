#pragma once

#include <map>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/core/Service.h"

namespace gr {

/// Plays one state of its clips at a time on its object and those below it, restarting the default state whenever it is
/// enabled. A clip's events fire once each and in order, however long the frame. A clip that has ended lets go: its
/// properties keep their last values until something else sets them.
class Animator : public Component {
public:
    /// Set before the animator first plays.
    std::shared_ptr<Clips> clips;
    float speed = 1;

    /// Starts a state, that fraction into its length, and shows it at once. Events before that point are passed over.
    /// An animator that is not running ignores it.
    void Play(std::string_view state, float normalizedTime = 0);

    /// Empty if none is playing or has played.
    std::string_view state() const { return state_; }
    float normalizedTime() const;
    /// Whether the state plays now and has not ended.
    bool IsPlaying(std::string_view state) const { return clip_ && !ended_ && state_ == state; }

    /// Reports every track and event that names nothing. For events of other classes, only the class is checked.
    void Validate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;

    struct Handler {
        Component* target;
        const MethodInfo* method;
    };

    void Advance(float seconds);
    void Pose();
    void Fire(const ClipEvent& event);
    Handler FindHandler(std::string_view name) const;
    std::vector<AnimatedProperty>& PropertiesOf(const Clip& clip);

    std::map<const Clip*, std::vector<AnimatedProperty>> properties_;
    std::string_view state_;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    size_t nextEvent_ = 0;
    bool ended_ = false;
    /// Changes whenever a state is started or stopped, so that a caller up the stack can tell.
    uint32_t take_ = 0;
};

/// Steps the running animators.
class Animators : public Service<Animators> {
public:
    void Step(float seconds);

private:
    friend class Animator;

    /// An entry becomes null when its animator is disabled.
    std::vector<Animator*> running_;
};

}  // namespace gr
