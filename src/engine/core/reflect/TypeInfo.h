#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/reflect/ValueType.h"

/// Put this in a class whose DESCRIBE lists private or protected members.
#define DESCRIBED    \
    template <class> \
    friend struct ::gr::Description;

namespace gr {

template <class>
struct Description;

// A described class has its described base first, so one address serves the whole chain of bases. `instance` below is
// that address; static members ignore it.

struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    bool isStatic;
    void* (*address)(void* instance);
    /// Null for a constant.
    void (*assign)(void* to, const void* from);
    /// Static fields only: remembers the present value and returns what puts it back.
    std::function<void()> (*snapshot)();
};

/// The arguments and the result of a call by name.
class CallFrame {
public:
    /// `arguments` is a JSON list, or null for none. Arguments that it lacks keep their type's default.
    CallFrame(const Json* arguments, Json* result, ReadContext& context)
        : arguments_(arguments), result_(result), context_(context) {}

    /// False if the argument is of the wrong type.
    bool ReadArgument(size_t index, void* value, const ValueType& type);
    void SetResult(const void* value, const ValueType& type);

private:
    const Json* arguments_;
    Json* result_;
    ReadContext& context_;
};

struct MethodInfo {
    std::string_view name;
    MethodId id;
    size_t arity;
    bool hasResult;
    bool isStatic;
    void (*call)(void* instance, CallFrame& frame);

    /// Calls it with a JSON list of arguments, or none. False if they did not fit, which is logged.
    bool Call(void* instance, const Json* arguments = nullptr, Json* result = nullptr) const;
};

/// What DESCRIBE says about a class.
struct TypeInfo {
    std::string_view name;
    std::type_index id = typeid(void);
    std::optional<std::type_index> baseId;
    /// This class's own, in the order listed.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Makes an Object; null for records and abstract classes.
    std::unique_ptr<Object> (*create)() = nullptr;
    /// The instance of a class with a static `instance()` or `Instance()`; otherwise null.
    void* (*singleton)() = nullptr;

    const TypeInfo* base() const;
    bool IsA(const TypeInfo& other) const;

    // These look through the bases too.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    const MethodInfo* FindMethod(MethodId method) const;

    /// Calls `visit(const FieldInfo&)` for each field of an instance, those of the bases first.
    template <class Visitor>
    void ForEachField(Visitor&& visit) const {
        if (const TypeInfo* parent = base()) parent->ForEachField(visit);
        for (const FieldInfo& field : fields)
            if (!field.isStatic) visit(field);
    }

    /// Sets the fields that a JSON object names and leaves the others.
    void Read(void* instance, const Json& json, ReadContext& context) const;
    void ReadField(void* instance, std::string_view fieldName, const Json& json, ReadContext& context) const;
    void Write(const void* instance, Json& json) const;

private:
    /// Looked up on first use: classes register in no particular order.
    mutable const TypeInfo* base_ = nullptr;
};

/// Every described class of the program.
namespace Types {

const TypeInfo& Register(TypeInfo type);
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(std::type_index id);
/// Splits "Class.member" into the class, null if there is none, and the member's name.
std::pair<const TypeInfo*, std::string_view> FindOwner(std::string_view qualifiedName);
/// Fatal for a class that is not described.
const TypeInfo& Get(std::type_index id);
std::span<const TypeInfo* const> All();

/// Arranges for every described static field to get its present value back when the engine shuts down.
void RestoreStaticsAtShutdown();

}  // namespace Types

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = Types::Get(typeid(T));
    return type;
}

}  // namespace gr
