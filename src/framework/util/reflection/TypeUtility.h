#pragma once

#include <boost/core/demangle.hpp>

#include "engine/core/reflect/ValueTypes.h"

/// Finds described classes and their members by name.
namespace gr::TypeUtility {

/// Also those that derive from it through others.
std::vector<const TypeInfo*> GetSubTypes(const TypeInfo& type);
std::vector<std::string_view> GetSubTypeNames(const TypeInfo& type);
// These two are null, with a warning, if there is no such subclass.
const TypeInfo* GetSubTypeByName(const TypeInfo& type, std::string_view name);
std::unique_ptr<Object> GetSubInstanceByName(const TypeInfo& type, std::string_view name);

/// The registry's names have no namespace, and no two are alike.
inline std::string_view GetSoleName(const TypeInfo& type) {
    return type.name;
}
inline const TypeInfo* GetType(std::string_view name) {
    return Types::Find(name);
}
std::vector<const TypeInfo*> GetTypeByName(std::string_view className);

/// The type of the field of that name, or null.
const ValueType* GetMemberType(const TypeInfo& type, std::string_view name);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// A field that can be set on an instance, whatever the case of its name; or null.
const FieldInfo* FindSettable(const TypeInfo& type, std::string_view name);

/// The value of that name in any case; nothing, with a log line, if there is none.
template <class E>
std::optional<int> GetValueByName(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>())
        if (EqualsIgnoringCase(entry.name, name)) return entry.value;
    Log::Error("node find {} in class {}", name, boost::core::demangle(typeid(E).name()));
    return std::nullopt;
}

}  // namespace gr::TypeUtility
