/*
 * Builds a TypeInfo for a class from one macro line and registers it during static initialisation.
 * The macro specialises Description, whose static member calls Register; that runs a TypeBuilder
 * over the listed members. The builder stores plain function pointers, each instantiated for one
 * member, so later code can reach fields and methods through void pointers without knowing the
 * class. Method calls take their arguments from a CallFrame and write their answer back to it.
 */
#pragma once

#include <tuple>

#include "engine/core/reflect/ValueTypes.h"

/// The one declaration of a class, written in its .cpp file, directly inside namespace gr:
///
///     DESCRIBE(LampRow, Component, lamps, interval, Flicker, OnClickedOff);
///     DESCRIBE(LampValue, void, id, colour);
///
/// It lists the fields that assets may set and that a clone inherits, and the methods that may be called by name (which
/// cannot be overloaded). Static fields get their first value back when the engine shuts down.
#define DESCRIBE(Class, Base, ...)                                              \
    template <>                                                                 \
    struct Description<Class> {                                                 \
        static const TypeInfo& Register() {                                     \
            using Described = Class;                                            \
            detail::TypeBuilder<Described, Base> builder(#Class);               \
            __VA_OPT__(GR_RESCAN(GR_DESCRIBE_MEMBERS(__VA_ARGS__)))             \
            return Types::Register(std::move(builder.type));                    \
        }                                                                       \
        [[maybe_unused]] static inline const TypeInfo& registered = Register(); \
    }

// Each rescan takes one more member, up to about 85.
#define GR_DESCRIBE_MEMBERS(member, ...)               \
    builder.template Add<&Described::member>(#member); \
    __VA_OPT__(GR_DESCRIBE_REST GR_PARENS(__VA_ARGS__))
// Yields the macro's name without calling it. GR_PARENS stands between the name and its arguments,
// so the call forms only on the next rescan; a direct call inside GR_DESCRIBE_MEMBERS would not
// expand again.
#define GR_DESCRIBE_REST() GR_DESCRIBE_MEMBERS
#define GR_PARENS ()
// The nesting gives 64 + 16 + 4 + 1 = 85 rescans, which sets the limit on members.
#define GR_RESCAN(...) GR_RESCAN16(GR_RESCAN16(GR_RESCAN16(GR_RESCAN16(__VA_ARGS__))))
#define GR_RESCAN16(...) GR_RESCAN4(GR_RESCAN4(GR_RESCAN4(GR_RESCAN4(__VA_ARGS__))))
#define GR_RESCAN4(...) GR_RESCAN1(GR_RESCAN1(GR_RESCAN1(GR_RESCAN1(__VA_ARGS__))))
#define GR_RESCAN1(...) __VA_ARGS__

namespace gr {

// The declaration is enough to compare types. A file that describes a method returning a Routine
// needs the full definition, as Call handles one by value.
class Routine;

namespace detail {

template <class Result, class... Args>
struct Signature {
    using Returns = Result;
    using Arguments = std::tuple<std::remove_cvref_t<Args>...>;
};
// These overloads have no bodies and serve only in unevaluated code. They match functions and
// methods but no data member, which is how Add tells the two apart.
template <class R, class... Args>
Signature<R, Args...> SignatureOf(R (*)(Args...));
template <class R, class C, class... Args>
Signature<R, Args...> SignatureOf(R (C::*)(Args...));
template <class R, class C, class... Args>
Signature<R, Args...> SignatureOf(R (C::*)(Args...) const);

/// A text argument is read into a string of its own.
template <class T>
struct Stored {
    using Type = std::conditional_t<std::same_as<T, std::string_view>, std::string, T>;
};
// Maps the argument types to a tuple that owns its values, so a string_view parameter has a string
// to point into while the method runs.
template <class... Args>
std::tuple<typename Stored<Args>::Type...> StorageFor(const std::tuple<Args...>&);

// Writes what a method returned. Pointers are followed to their target, and a null one leaves the
// frame's result untouched.
template <class Result>
void Answer(CallFrame& frame, const Result& result) {
    if constexpr (std::is_pointer_v<Result>) {
        if (result) Answer(frame, *result);
    } else if constexpr (std::same_as<Result, std::string_view>) {
        Answer(frame, std::string(result));
    } else {
        frame.SetResult(&result, ValueTypeOf<Result>());
    }
}

// Fills `type` in its constructor and through Add, after which DESCRIBE moves it into the
// registry.
template <class T, class Base>
struct TypeBuilder {
    TypeInfo type;

    explicit TypeBuilder(std::string_view name) {
        type.name = name;
        type.id = typeid(T);
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::derived_from<T, Base>);
            // Only the id is kept, because the base may be registered later than this class;
            // TypeInfo::base looks it up when needed.
            type.baseId = typeid(Base);
        }
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>)
            type.create = [] { return std::unique_ptr<Object>(new T()); };
        // The AddressOf overloads let the accessor return either a reference or a pointer.
        // `instance` is preferred where both spellings exist.
        if constexpr (requires { T::instance(); })
            type.singleton = [] { return AddressOf(T::instance()); };
        else if constexpr (requires { T::Instance(); })
            type.singleton = [] { return AddressOf(T::Instance()); };
    }

    template <auto Member>
    void Add(std::string_view name) {
        if constexpr (requires { SignatureOf(Member); })
            AddMethod<Member>(name);
        else
            AddField<Member>(name);
    }

private:
    static void* AddressOf(T& instance) { return &instance; }
    static void* AddressOf(T* instance) { return instance; }

    template <auto Member>
    static auto& FieldOf([[maybe_unused]] void* instance) {
        // A static field is named by an ordinary pointer and ignores `instance`, so null will do
        // for it.
        if constexpr (std::is_member_pointer_v<decltype(Member)>)
            return static_cast<T*>(instance)->*Member;
        else
            return *Member;
    }

    template <auto Member>
    void AddField(std::string_view name) {
        using Declared = std::remove_reference_t<decltype(FieldOf<Member>(nullptr))>;
        using Field = std::remove_const_t<Declared>;
        constexpr bool isStatic = !std::is_member_pointer_v<decltype(Member)>;
        // Constness is cast away so that all fields share one address signature. A const field
        // gets no `assign`, and TypeInfo::ReadField refuses fields without one.
        FieldInfo field{name, &ValueTypeOf<Field>(), isStatic,
                        [](void* instance) -> void* { return const_cast<Field*>(&FieldOf<Member>(instance)); }};
        // Calling `snapshot` copies the static's value at that moment and returns a function that
        // puts the copy back.
        if constexpr (!std::is_const_v<Declared>) {
            field.assign = &Assign<Field>;
            if constexpr (isStatic)
                field.snapshot = [] { return std::function<void()>([saved = *Member] { *Member = saved; }); };
        }
        type.fields.push_back(field);
    }

    template <class Field>
    static void Assign(void* to, const void* from) {
        *static_cast<Field*>(to) = *static_cast<const Field*>(from);
    }

    template <auto Method>
    void AddMethod(std::string_view name) {
        using Called = decltype(SignatureOf(Method));
        // A Routine counts as no answer, like void, because Call starts it instead of writing it
        // to the frame.
        type.methods.push_back({name, MethodId::Of(Method), std::tuple_size_v<typename Called::Arguments>,
                                !OneOf<typename Called::Returns, void, Routine>,
                                !std::is_member_pointer_v<decltype(Method)>, &Call<Method>});
    }

    // Reads each argument from the frame into local storage, calls the method, then starts the
    // returned Routine or writes the answer.
    template <auto Method>
    static void Call(void* instance, CallFrame& frame) {
        using Called = decltype(SignatureOf(Method));
        [[maybe_unused]] T* self = static_cast<T*>(instance);
        const auto invoke = [&](auto&... args) -> decltype(auto) {
            if constexpr (std::is_member_pointer_v<decltype(Method)>)
                return std::invoke(Method, self, args...);
            else
                return Method(args...);
        };
        const auto readAndInvoke = [&]<class... Args>(Args&... args) {
            [[maybe_unused]] size_t index = 0;
            // The fold reads from left to right and stops at the first argument that reports an
            // error, so the method never runs with a half-read list.
            if (!(frame.ReadArgument(index++, &args, ValueTypeOf<Args>()) && ...)) return;
            if constexpr (std::is_void_v<typename Called::Returns>)
                invoke(args...);
            else if constexpr (std::same_as<typename Called::Returns, Routine>)
                self->StartRoutine(invoke(args...));
            else
                Answer(frame, invoke(args...));
        };
        // The braces zero or default-construct every argument. ReadArgument leaves those missing
        // from the JSON alone, so a call with one of two ints passes 0 for the second.
        decltype(StorageFor(std::declval<typename Called::Arguments>())) arguments{};
        std::apply(readAndInvoke, arguments);
    }
};

}  // namespace detail
}  // namespace gr
