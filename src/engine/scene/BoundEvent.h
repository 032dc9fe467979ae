#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/reflect/ValueTypes.h"
#include "engine/scene/Component.h"

namespace gr {

/// The calls that a template binds to an event: "Class.Method", {"call": "Class.Method", "args": [1], "on": "Name"} or
/// a list of these. Without "on" the target is the nearest component of that class, on the object, above it, or around
/// it.
class Bindings {
public:
    void ReadJson(const Json& json, ReadContext& context);
    void WriteJson(Json& json) const;
    void Remap(const CloneMap& copies);

protected:
    struct Argument {
        const void* value;
        const ValueType* type;
    };

    /// A call without "args" of its own gets the event's.
    void CallBound(std::initializer_list<Argument> arguments) const;
    std::vector<std::string> BoundNames() const;
    /// "Class.Method", or empty for a lambda or a method that is not described.
    static std::string NameOf(const Object* target, MethodId method);

private:
    struct Call {
        Ref<Component> target;
        const MethodInfo* method;
        std::shared_ptr<const Json> arguments;
    };

    void ReadCall(const Json& json, ReadContext& context);

    std::vector<Call> calls_;
};

/// An event that templates can bind as well as code, such as a button's click. A clone inherits the template's bindings
/// only.
template <class... Args>
class BoundEvent : public Bindings, public Event<Args...> {
public:
    BoundEvent() = default;
    BoundEvent(const BoundEvent& other) : Bindings(other), Event<Args...>() {}
    BoundEvent& operator=(const BoundEvent& other) {
        Bindings::operator=(other);
        return *this;
    }

    void operator()(Args... args) {
        CallBound({Argument{&args, &ValueTypeOf<std::remove_cvref_t<Args>>()}...});
        Event<Args...>::operator()(args...);
    }

    /// "Class.Method" of every handler that has a name, bound in a template or in code.
    std::vector<std::string> HandlerNames() const {
        std::vector<std::string> names = BoundNames();
        for (const auto& listener : this->listeners())
            if (std::string name = NameOf(listener.owner(), listener.method()); !name.empty())
                names.push_back(std::move(name));
        return names;
    }
};

}  // namespace gr
