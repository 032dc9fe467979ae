/*
 * Looks up classes, fields and instances in the registry by name. The subclass lookups leave out
 * the class that was asked about, and GetSubInstanceByName builds on GetSubTypeByName to create an
 * object.
 */
#include "framework/util/reflection/TypeUtility.h"

#include <cctype>

namespace gr::TypeUtility {

std::vector<const TypeInfo*> GetSubTypes(const TypeInfo& type) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* each : Types::All())
        if (each != &type && each->IsA(type)) found.push_back(each);
    return found;
}

std::vector<std::string_view> GetSubTypeNames(const TypeInfo& type) {
    std::vector<std::string_view> names;
    for (const TypeInfo* each : GetSubTypes(type)) names.push_back(each->name);
    return names;
}

const TypeInfo* GetSubTypeByName(const TypeInfo& type, std::string_view name) {
    // A name that is registered but belongs to an unrelated class, or to the base itself, is
    // treated as not found.
    if (const TypeInfo* found = GetType(name); found && found != &type && found->IsA(type)) return found;
    Log::Warning("not find the sub class[{}] in [{}]", name, type.name);
    return nullptr;
}

std::unique_ptr<Object> GetSubInstanceByName(const TypeInfo& type, std::string_view name) {
    const TypeInfo* found = GetSubTypeByName(type, name);
    // A subclass that has no create function also gives null, but without the warning.
    return found && found->create ? found->create() : nullptr;
}

std::vector<const TypeInfo*> GetTypeByName(std::string_view className) {
    const TypeInfo* found = GetType(className);
    // The list has one entry, or none if the name is unknown.
    return std::vector(found ? 1 : 0, found);
}

const ValueType* GetMemberType(const TypeInfo& type, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    return field ? field->type : nullptr;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

const FieldInfo* FindSettable(const TypeInfo& type, std::string_view name) {
    const FieldInfo* found = nullptr;
    type.ForEachField([&](const FieldInfo& field) {
        // The walk doesn't stop at a match, so of several names that differ only in case the last
        // one visited wins.
        if (field.assign && EqualsIgnoringCase(field.name, name)) found = &field;
    });
    return found;
}

}  // namespace gr::TypeUtility
