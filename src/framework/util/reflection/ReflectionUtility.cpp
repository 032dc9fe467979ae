/*
 * Answers questions about described classes by walking from a class up through its bases, so a
 * class's own members come before inherited ones. The name lists are built from the member lists,
 * and they view the registry's strings without copying them. ReferencesOf goes from the
 * description to a live object and reads the pointers held in its fields.
 */
#include "framework/util/reflection/ReflectionUtility.h"

#include "engine/scene/Component.h"
#include "framework/util/reflection/TypeUtility.h"

namespace gr::ReflectionUtility {
namespace {

std::vector<const MethodInfo*> MethodsWithoutArguments(const TypeInfo& type, bool withResult) {
    std::vector<const MethodInfo*> methods;
    for (const TypeInfo* each = &type; each; each = each->base())
        for (const MethodInfo& method : each->methods)
            if (!method.isStatic && method.arity == 0 && method.hasResult == withResult) methods.push_back(&method);
    return methods;
}

Names NamesOf(const auto& members, Names names = {}) {
    for (const auto* member : members) names.push_back(member->name);
    return names;
}

// Calls itself for each element of a list, so lists within lists are searched too. Null Refs are
// skipped, and a target that is referred to twice is added twice.
void CollectReferences(void* value, const ValueType& type, std::vector<Object*>& found) {
    if (const auto* list = dynamic_cast<const detail::ListBase*>(&type)) {
        for (size_t i = 0; i < list->Size(value); ++i) CollectReferences(list->At(value, i), list->Element(), found);
    } else if (const auto* ref = dynamic_cast<const detail::RefBase*>(&type)) {
        if (Object* target = ref->Target(value)) found.push_back(target);
    }
}

}  // namespace

Names GetAllComponentNames() {
    return TypeUtility::GetSubTypeNames(TypeOf<Component>());
}

Fields GetSerializeFields(const TypeInfo& type, bool includeBaseClass) {
    Fields fields;
    // Without the base classes the loop ends after its first round.
    for (const TypeInfo* each = &type; each; each = includeBaseClass ? each->base() : nullptr)
        for (const FieldInfo& field : each->fields)
            if (!field.isStatic) fields.push_back(&field);
    return fields;
}

std::vector<const MethodInfo*> GetPublicProperties(const TypeInfo& type) {
    return MethodsWithoutArguments(type, true);
}

const MethodInfo* GetProperty(const TypeInfo& type, std::string_view name) {
    const MethodInfo* method = type.FindMethod(name);
    // A method of that name that takes arguments or returns nothing gives null.
    return method && method->arity == 0 && method->hasResult ? method : nullptr;
}

Names GetFieldNames(const TypeInfo& type) {
    return NamesOf(GetFields(type));
}

Names GetPropertyNames(const TypeInfo& type) {
    return NamesOf(GetPublicProperties(type));
}

Names GetPropertyAndFieldNames(const TypeInfo& type) {
    // The property names are passed in as the start of the list, so they come before the field
    // names.
    return NamesOf(GetFields(type), GetPropertyNames(type));
}

Names GetMethodNames(const TypeInfo& type) {
    return NamesOf(MethodsWithoutArguments(type, false));
}

std::vector<Object*> ReferencesOf(Object& obj) {
    std::vector<Object*> found;
    // An object whose class isn't described has no fields here and gives an empty list.
    for (const FieldInfo* field : GetAllFields(TypeOfObject(obj)))
        CollectReferences(field->address(&obj), *field->type, found);
    return found;
}

}  // namespace gr::ReflectionUtility
