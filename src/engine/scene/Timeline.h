#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

namespace gr {

/// Runs the components' routines and delayed calls, each kind in the order in which they were begun.
class Timeline : public Service<Timeline> {
public:
    void Step();
    void Clear();

private:
    friend class Component;

    struct Task {
        Routine routine;
        const Component* owner;
        std::string_view name;
        Lifetime lifetime;
        RoutineHandle handle;
        bool real = false;
        double due = 0;
        int64_t waitingSinceFrame = 0;
    };

    struct DelayedCall {
        /// Null once cancelled.
        Ref<Component> owner;
        const MethodInfo* method;
        double due;
        /// Seconds between repeats; 0 for a single call.
        float period;
        int64_t armedInFrame;
    };

    RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
    static void Resume(Task& task);
    void Arm(Component& owner, std::string_view method, float seconds, float period);

    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<DelayedCall> calls_;
};

}  // namespace gr
