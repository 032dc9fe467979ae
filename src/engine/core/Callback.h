#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>

#include "engine/core/Lifetime.h"

namespace gr {

/// What tells one member function of a class from another, without its type.
struct MethodId {
    std::array<uintptr_t, 2> bits{};

    template <class Method>
    static MethodId Of(Method method) {
        static_assert(sizeof(Method) <= sizeof(bits));
        MethodId id;
        std::memcpy(id.bits.data(), &method, sizeof(Method));
        return id;
    }
    bool operator==(const MethodId&) const = default;
};

/// A call that belongs to an owner and does nothing once the owner is gone. Write `{this, &Lamp::Blink}` or
/// `{this, [this] { ... }}`. Two callbacks are equal when method and target are; a lambda equals only its copies.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner* owner, Function function) : owner_(owner), life_(owner->life()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            method_ = MethodId::Of(function);
            function_ = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            method_ = {{NextLambdaSerial(), ~uintptr_t{0}}};
            function_ = std::move(function);
        }
    }

    /// The same call, ending with `life` instead. That span must not outlast the owner.
    Callback During(Lifetime::Watch life) && {
        life_ = life;
        return std::move(*this);
    }

    explicit operator bool() const { return life_.alive(); }

    void operator()(Args... args) const {
        if (!life_.alive()) return;
        const auto function = function_;  // the call may overwrite or free this callback
        function(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const { return owner_ == other.owner_ && method_ == other.method_; }

    Object* owner() const { return life_.alive() ? owner_ : nullptr; }
    MethodId method() const { return method_; }

private:
    static uintptr_t NextLambdaSerial() {
        static uintptr_t serial = 0;
        return ++serial;
    }

    Object* owner_ = nullptr;
    Lifetime::Watch life_;
    MethodId method_;
    std::function<void(Args...)> function_;
};

}  // namespace gr
