#pragma once

#include "engine/scene/Scene.h"

namespace gr {

/// Base of a manager that is made on demand as a child of the scene object "Bootrap"; describe one with Component as
/// its base.
template <class T>
class MonoSingleton : public Component {
public:
    /// Null in a scene that has neither a `T` nor "Bootrap".
    static T* Instance() {
        if (!m_Instance) m_Instance = Scene::Find<T>();
        if (SceneObject* boot = m_Instance ? nullptr : Scene::Find("Bootrap"))
            m_Instance = Scene::Create(std::string(TypeOf<T>().name), boot).template Add<T>();
        return static_cast<T*>(m_Instance.get());
    }

protected:
    /// Runs once, for the instance that registers by waking.
    virtual void Init() {}

private:
    void OnWake() final {
        if (m_Instance) return;
        m_Instance = this;
        Init();
    }

    static inline Ref<Component> m_Instance;
};

}  // namespace gr
