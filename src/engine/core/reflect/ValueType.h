#pragma once

#include <span>
#include <unordered_map>

#include "engine/core/JsonFwd.h"
#include "engine/core/reflect/ReadContext.h"

namespace gr {

/// From each object of a cloned tree to its copy.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }

    /// The copy of an object inside the tree; any other object stands for itself.
    template <class T>
    T* operator()(T* original) const {
        const auto found = copies_.find(original);
        return found == copies_.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

/// How values of one C++ type are read from JSON, written to it, cloned and animated.
class ValueType {
public:
    virtual ~ValueType() = default;

    /// JSON of the wrong shape is reported and leaves the value as it was.
    virtual void Read(void* value, const Json& json, ReadContext& context) const = 0;
    virtual void Write(const void* value, Json& json) const = 0;
    /// Points the references inside a freshly copied value into the copied tree.
    virtual void Remap(void* /*value*/, const CloneMap& /*copies*/) const {}
    /// The value as floats that can be blended; empty for types that cannot.
    virtual std::span<float> Floats(void* /*value*/) const { return {}; }
};

}  // namespace gr
