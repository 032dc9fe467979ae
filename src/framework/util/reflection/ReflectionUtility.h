#pragma once

#include <functional>
#include <vector>

#include "engine/core/reflect/ValueTypes.h"

/// Questions to the registry of described classes, which knows only the members that a DESCRIBE lists and not whether
/// they are private. A property is a method that takes nothing and returns something.
namespace gr::ReflectionUtility {

using Names = std::vector<std::string_view>;
using Fields = std::vector<const FieldInfo*>;

/// The described class of the object itself; null if it has no DESCRIBE.
inline const TypeInfo* TypeOfObject(const Object& obj) {
    return Types::Find(typeid(obj));
}

Names GetAllComponentNames();
/// False for the class itself.
inline bool IsSubclassOf(const TypeInfo& type, const TypeInfo& c) {
    return &type != &c && type.IsA(c);
}

/// The fields of an instance: the class's own, then those of its bases if they are asked for.
Fields GetSerializeFields(const TypeInfo& type, bool includeBaseClass);
inline Fields GetAllFields(const TypeInfo* type) {
    return type ? GetSerializeFields(*type, true) : Fields();
}
inline Fields GetFields(const TypeInfo& type) {
    return GetAllFields(&type);
}
inline Fields GetPublicFields(const TypeInfo& type) {
    return GetFields(type);
}
inline const FieldInfo* GetField(const TypeInfo& type, std::string_view name) {
    return type.FindField(name);
}

std::vector<const MethodInfo*> GetPublicProperties(const TypeInfo& type);
const MethodInfo* GetProperty(const TypeInfo& type, std::string_view name);

Names GetFieldNames(const TypeInfo& type);
Names GetPropertyNames(const TypeInfo& type);
Names GetPropertyAndFieldNames(const TypeInfo& type);
/// Those that take and return nothing.
Names GetMethodNames(const TypeInfo& type);

/// What the Refs and the lists of Refs among an object's fields point to, in order.
std::vector<Object*> ReferencesOf(Object& obj);

/// For each `T` that `root` refers to: `beforeAction`, the same walk from it if `ifRecursionChild` is absent or agrees,
/// then `action`. It is for `ifRecursionChild` to end a cycle.
template <class T>
void RecursionSubclass(Object* root, const std::function<bool(T&)>& ifRecursionChild,
                       const std::function<void(T&)>& beforeAction, const std::function<void(T&)>& action,
                       bool recursionReference) {
    if (!root || !recursionReference) return;
    for (Object* reference : ReferencesOf(*root)) {
        T* value = dynamic_cast<T*>(reference);
        if (!value) continue;
        if (beforeAction) beforeAction(*value);
        if (!ifRecursionChild || ifRecursionChild(*value))
            RecursionSubclass(value, ifRecursionChild, beforeAction, action, true);
        if (action) action(*value);
    }
}

/// Adds each `T` that can be reached from `root` and is not in the list yet.
template <class T>
void GetAllReferenceInstance(std::vector<T*>& list, Object* root, bool recursionReference) {
    // Added before the walk goes on from it, so that a cycle ends.
    const auto addIfNew = [&](T& value) {
        if (std::ranges::find(list, &value) != list.end()) return false;
        list.push_back(&value);
        return true;
    };
    RecursionSubclass<T>(root, addIfNew, nullptr, nullptr, recursionReference);
}

}  // namespace gr::ReflectionUtility
