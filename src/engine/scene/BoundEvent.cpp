/*
 * Turns the calls that JSON binds to an event into targets, methods and arguments, and makes them
 * when the event fires. Names are resolved once, while reading, so firing only walks the finished
 * list. A target that is gone by then is passed over.
 */
#include "engine/scene/BoundEvent.h"

#include "engine/core/Json.h"

namespace gr {

// Replaces whatever was bound before; null leaves no calls.
void Bindings::ReadJson(const Json& json, ReadContext& context) {
    calls_.clear();
    if (json.is_array())
        for (const Json& call : json) ReadCall(call, context);
    else if (!json.is_null())
        ReadCall(json, context);
}

void Bindings::ReadCall(const Json& json, ReadContext& context) {
    std::string name;
    std::string on;
    std::shared_ptr<const Json> arguments;
    gr::ReadJson(name, json.contains("call") ? json["call"] : json, context);
    if (json.contains("on")) gr::ReadJson(on, json["on"], context);
    if (json.contains("args")) {
        if (!json["args"].is_array()) return context.Error("args must be a list");
        arguments = std::make_shared<Json>(json["args"]);
    }

    const auto [type, methodName] = Types::FindOwner(name);
    const MethodInfo* method = type ? type->FindMethod(methodName) : nullptr;
    if (!method) return context.Error(fmt::format("\"{}\" is not a described Class.Method", name));
    // One entry binds every target that Resolve yields, and they all share a single argument list.
    for (Object* target : context.Resolve(on, *type))
        calls_.push_back({static_cast<Component*>(target), method, arguments});
}

void Bindings::WriteJson(Json& json) const {
    json = BoundNames();
}

void Bindings::Remap(const CloneMap& copies) {
    for (Call& call : calls_) call.target = copies(call.target.get());
}

// The event's values become one JSON list for all calls. A call's own list replaces it and is not
// joined to it: an event fired with 5 passes [5], but a call bound with "args": [1] gets [1].
void Bindings::CallBound(std::initializer_list<Argument> arguments) const {
    if (calls_.empty()) return;
    Json passed = Json::array();
    for (const Argument& argument : arguments) argument.type->Write(argument.value, passed.emplace_back());
    for (const Call& call : calls_)
        if (call.target) call.method->Call(call.target.get(), call.arguments ? call.arguments.get() : &passed);
}

std::vector<std::string> Bindings::BoundNames() const {
    std::vector<std::string> names;
    for (const Call& call : calls_)
        if (call.target) names.push_back(fmt::format("{}.{}", call.target->type().name, call.method->name));
    return names;
}

std::string Bindings::NameOf(const Object* target, MethodId method) {
    // typeid sees the object's actual class, so the name is that of the derived type, not of
    // Object.
    const TypeInfo* type = target ? Types::Find(typeid(*target)) : nullptr;
    const MethodInfo* found = type ? type->FindMethod(method) : nullptr;
    return found ? fmt::format("{}.{}", type->name, found->name) : std::string();
}

}  // namespace gr
