/*
 * Reads, sets and calls described members by name. A name is split into a described type and a
 * member, the member is looked up in that type, and an instance is chosen to work on. The type's
 * description then converts between the member and Json. A name that does not resolve ends in a
 * Failure.
 */
#include "playtest/Members.h"

#include "engine/scene/Scene.h"
#include "playtest/Playthrough.h"

namespace gr {
namespace {

std::pair<const TypeInfo&, std::string_view> Split(std::string_view name) {
    const auto [type, member] = Types::FindOwner(name);
    if (!type) throw Failure("\"{}\" is not Class.member of a described class", name);
    return {*type, member};
}

// Null stands for the instance of a static member. For the others, a type with a singleton uses
// that in place of what the scene search found, even when the singleton is null, which is then a
// Failure.
void* InstanceFor(const TypeInfo& type, bool isStatic) {
    if (isStatic) return nullptr;
    void* instance = Scene::Find(type);
    if (type.singleton) instance = type.singleton();
    if (!instance) throw Failure("no {} is active", type.name);
    return instance;
}

}  // namespace

Json GetMember(std::string_view name) {
    // With two or more dots, the last part is a field inside a value: "A.b.c" reads "A.b" first
    // and takes "c" from its Json. With one dot or none both searches agree, and the name goes on
    // to Split.
    if (const size_t dot = name.rfind('.'); dot != name.find('.')) {
        const Json record = GetMember(name.substr(0, dot));
        const std::string field(name.substr(dot + 1));
        if (!record.contains(field)) throw Failure("{} has no field {}", name.substr(0, dot), field);
        return record[field];
    }
    const auto [type, member] = Split(name);
    Json value;
    // A field hides a method of the same name.
    if (const FieldInfo* field = type.FindField(member))
        field->type->Write(field->address(InstanceFor(type, field->isStatic)), value);
    else if (const MethodInfo* method = type.FindMethod(member); method && method->arity == 0 && method->hasResult)
        method->Call(InstanceFor(type, method->isStatic), nullptr, &value);
    else
        throw Failure("{} has no described field {}", type.name, member);
    return value;
}

void SetField(std::string_view name, const Json& value) {
    const auto [type, member] = Split(name);
    const FieldInfo* field = type.FindField(member);
    if (!field || !field->assign) throw Failure("{} has no described field {}", type.name, member);
    ReadContext context{std::string(name)};
    field->type->Read(field->address(InstanceFor(type, field->isStatic)), value, context);
    if (context.errors() > 0) throw Failure("{} cannot be {}", name, DumpJson(value));
}

Json CallMethod(std::string_view name, const Json& arguments) {
    const auto [type, member] = Split(name);
    const MethodInfo* method = type.FindMethod(member);
    if (!method) throw Failure("{} has no described method {}", type.name, member);
    Json result;
    // Too many arguments are refused before an instance is looked up. Too few are left for Call to
    // accept or refuse.
    if (arguments.size() > method->arity || !method->Call(InstanceFor(type, method->isStatic), &arguments, &result))
        throw Failure("{} does not take {}", name, DumpJson(arguments));
    return result;
}

}  // namespace gr
