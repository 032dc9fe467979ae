/*
 * Holds the registry of described types and the generic operations on them: lookup, reading and
 * writing JSON, and calling methods by name. Descriptions arrive through Types::Register, mostly
 * during static initialisation, and stay in place from then on. Reading and writing go through
 * each field's address and value type, while calls pass through a CallFrame. Mistakes in JSON are
 * reported to a ReadContext, but mistakes in the descriptions themselves end the program.
 */
#include "engine/core/reflect/TypeInfo.h"

#include <deque>
#include <unordered_map>

#include "engine/core/Json.h"
#include "engine/core/Service.h"

namespace gr {
namespace {

struct Registry {
    // A deque does not move its elements when it grows at the end, so the pointers below and the
    // references returned by Register stay valid.
    std::deque<TypeInfo> types;
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

Registry& TheRegistry() {
    // Made on first use, because descriptions in different files register in no fixed order.
    static Registry registry;
    return registry;
}

template <class Member, class Predicate>
const Member* FindMember(const TypeInfo* type, std::vector<Member> TypeInfo::*members, Predicate matches) {
    // Searches the class before its bases, so a derived member hides a base member of the same
    // name.
    for (; type; type = type->base())
        for (const Member& member : type->*members)
            if (matches(member)) return &member;
    return nullptr;
}

template <class Map, class Key>
const TypeInfo* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

bool CallFrame::ReadArgument(size_t index, void* value, const ValueType& type) {
    // A missing argument counts as read and keeps the value that the caller gave it.
    if (!arguments_ || index >= arguments_->size()) return true;
    const ReadContext::Step step(context_, index);
    // Read returns nothing, so failure shows as a rise in the count. Comparing with the earlier
    // count keeps previous errors from failing this argument.
    const int errorsBefore = context_.errors();
    type.Read(value, (*arguments_)[index], context_);
    return context_.errors() == errorsBefore;
}

void CallFrame::SetResult(const void* value, const ValueType& type) {
    if (result_) type.Write(value, *result_);
}

bool MethodInfo::Call(void* instance, const Json* arguments, Json* result) const {
    // The method's name labels argument errors; with no arguments nothing is read, so the string
    // is not built.
    ReadContext context(arguments ? std::string(name) : std::string());
    // The caller may pass what code could: a record with more fields, or a number that its enum has no name for.
    context.ignoreUnknownFields = true;
    CallFrame frame(arguments, result, context);
    call(instance, frame);
    // False means that an argument could not be read, and then the method was not run.
    return context.errors() == 0;
}

const TypeInfo* TypeInfo::base() const {
    // Resolved on first use and cached, since a base may register after its derived class. Get
    // ends the program if the base was never described.
    if (baseId && !base_) base_ = &Types::Get(*baseId);
    return base_;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base() && base()->IsA(other));
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindMember(this, &TypeInfo::fields, [&](const FieldInfo& field) { return field.name == fieldName; });
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindMember(this, &TypeInfo::methods, [&](const MethodInfo& method) { return method.name == methodName; });
}

const MethodInfo* TypeInfo::FindMethod(MethodId method) const {
    return FindMember(this, &TypeInfo::methods, [&](const MethodInfo& each) { return each.id == method; });
}

void TypeInfo::Read(void* instance, const Json& json, ReadContext& context) const {
    if (!json.is_object()) return context.Error(fmt::format("expected an object, not {}", json.type_name()));
    // Goes on after a bad field, so one pass reports every mistake in the object.
    for (auto member = json.begin(); member != json.end(); ++member)
        ReadField(instance, member.key(), *member, context);
}

void TypeInfo::ReadField(void* instance, std::string_view fieldName, const Json& json, ReadContext& context) const {
    const ReadContext::Step step(context, fieldName);
    const FieldInfo* field = FindField(fieldName);
    // Static and const fields are treated like unknown names: an error, or silently skipped if the
    // context ignores unknown fields.
    if (field && field->assign && !field->isStatic)
        field->type->Read(field->address(instance), json, context);
    else if (!context.ignoreUnknownFields)
        context.Error(fmt::format("{} has no such field", name));
}

void TypeInfo::Write(const void* instance, Json& json) const {
    json = Json::object();
    ForEachField([&](const FieldInfo& field) {
        // The index creates a null entry first, so a field whose type writes nothing, such as a
        // null pointer, still appears as null.
        field.type->Write(field.address(const_cast<void*>(instance)), json[std::string(field.name)]);
    });
}

namespace Types {

const TypeInfo& Register(TypeInfo type) {
    Registry& registry = TheRegistry();
    const TypeInfo& stored = registry.types.emplace_back(std::move(type));
    // Names must be unique across all described classes, as assets and calls find types by name
    // alone.
    if (!registry.byName.emplace(stored.name, &stored).second)
        Log::Fatal(fmt::format("{} is described twice", stored.name));
    registry.byId.emplace(stored.id, &stored);
    registry.all.push_back(&stored);
    return stored;
}

const TypeInfo* Find(std::string_view name) {
    return Lookup(TheRegistry().byName, name);
}

const TypeInfo* Find(std::type_index id) {
    return Lookup(TheRegistry().byId, id);
}

// Splits at the first dot: "LampRow.interval" gives the LampRow type and "interval". The type is
// null if there is no dot, when the whole name comes back, or if no such class is described.
std::pair<const TypeInfo*, std::string_view> FindOwner(std::string_view qualifiedName) {
    const size_t dot = qualifiedName.find('.');
    if (dot == qualifiedName.npos) return {nullptr, qualifiedName};
    return {Find(qualifiedName.substr(0, dot)), qualifiedName.substr(dot + 1)};
}

const TypeInfo& Get(std::type_index id) {
    const TypeInfo* type = Find(id);
    if (!type) Log::Fatal(fmt::format("{} has no DESCRIBE", id.name()));
    return *type;
}

std::span<const TypeInfo* const> All() {
    // The span views a vector that grows, so it should not be kept across a later Register.
    return TheRegistry().all;
}

// Captures the values of static fields as they are now, so it must run before anything changes
// them. Cleanups added afterwards run before these restores.
void RestoreStaticsAtShutdown() {
    for (const TypeInfo* type : All())
        for (const FieldInfo& field : type->fields)
            if (field.snapshot) AtShutdown(field.snapshot());
}

}  // namespace Types
}  // namespace gr
