#pragma once

#include "engine/scene/Scene.h"

namespace gr::GameObjectUtility {

/// The active object of that name, or a new one. There is one scene, so nothing needs marking to outlive it.
inline SceneObject& FindOrNew(const std::string& name) {
    SceneObject* found = Scene::Find(name);
    return found ? *found : Scene::Create(name);
}

inline SceneObject* FindChild(const SceneObject& self, std::string_view childname) {
    return self.FindChild(childname);
}

/// Null for a null object.
template <class T>
T* GetComponentOrAdd(SceneObject* self) {
    return self ? &self->GetOrAdd<T>() : nullptr;
}

}  // namespace gr::GameObjectUtility
