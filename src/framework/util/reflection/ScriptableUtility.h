#pragma once

#include <string>

#include "engine/core/reflect/TypeInfo.h"

namespace gr {

/// A named, described object outside the scene, which may hold Refs to others of its kind. It lives until the engine
/// shuts down.
class DataAsset : public Object {
public:
    std::string name;
};

namespace ScriptableUtility {

/// Named after its class. Null unless `tp` is a DataAsset that can be made.
DataAsset* CreateInstance(const TypeInfo& tp);
template <class T>
T* CreateInstance(const TypeInfo& tp = TypeOf<T>()) {
    return dynamic_cast<T*>(CreateInstance(tp));
}

/// Copies the object and every one that it leads to; the copies refer to each other as the originals do. Their lists
/// lose the entries that were null.
DataAsset& Instantiate0(DataAsset& original);
template <class T>
T& Instantiate(T& original) {
    return static_cast<T&>(Instantiate0(original));
}

}  // namespace ScriptableUtility

}  // namespace gr
