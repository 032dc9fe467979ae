#pragma once

#include "framework/util/GameObjectUtility.h"

namespace gr::TransformUtility {

using GameObjectUtility::GetComponentOrAdd;

/// `trans` itself or the first match below it, depth first, active or not.
inline SceneObject* FindChildByName(SceneObject& trans, std::string_view name) {
    if (trans.name == name) return &trans;
    for (SceneObject* child : trans.children())
        if (SceneObject* found = FindChildByName(*child, name)) return found;
    return nullptr;
}

/// Plays nothing, and reports success.
inline bool PlayEffect2(SceneObject& /*self*/, std::string_view /*effName*/, float /*duration*/) {
    return true;
}

}  // namespace gr::TransformUtility
