#pragma once

#include "framework/util/GameObjectUtility.h"

namespace gr {

/// Base of the managers that are scene components; describe one with Component as its base. The first `T` that wakes,
/// or that `instance()` finds, is registered; a scene without one gets it on the object "Main".
template <class T>
class SingletonMono : public Component {
public:
    static T& instance() {
        if (!s_Instance) {
            SingletonMono* found = Scene::Find<T>();
            if (!found) found = &GameObjectUtility::FindOrNew("Main").template Add<T>();
            found->AppyInstance();
        }
        return static_cast<T&>(*s_Instance);
    }

    static bool instanceIsNull() { return !s_Instance; }

protected:
    void OnWake() override { AppyInstance(); }

    void AppyInstance() {
        if (!s_Instance) s_Instance = this;
    }

private:
    static inline Ref<Component> s_Instance;
};

/// The scene belongs to the main thread, so there is nothing for a lock to guard.
template <class T>
using SingletonMonoAsync = SingletonMono<T>;

}  // namespace gr
