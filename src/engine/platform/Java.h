#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Service.h"
#include "engine/platform/JavaBridge.h"

namespace gr {

/// The game's way to the Java side of a phone, or to whatever stands in for it. Main thread only.
///
///     const JavaHandle plugin = Java::FindClass("com.example.Torch");
///     const JavaHandle torch = Java::CallStaticObject(plugin, "getInstance", plugin.className, "Back");
///     const bool lit = Java::Call<bool>(torch, "flash", int64_t{67}, 1);
///
/// Arguments and results are bool, int, int64_t, std::string and JavaHandle; their types choose the Java overload. A
/// call that fails, also one through a null handle, is logged and answers zero.
class Java : public Service<Java> {
public:
    /// The game's activity class. Its static field `currentActivity` holds the activity that shows.
    static constexpr std::string_view kActivityClass = "com.glassrings.GameActivity";

    /// Without a bridge every call is answered with zero.
    explicit Java(std::shared_ptr<JavaBridge> bridge);

    static JavaHandle FindClass(std::string_view name) { return Get().bridge_->FindClass(name); }
    static JavaHandle GetStaticObject(const JavaHandle& owner, std::string_view field, std::string_view type);
    static JavaHandle CurrentActivity();
    /// Asks the system to show `uri`, such as a store page.
    static void StartViewIntent(const std::string& uri);

    template <class Result = void, class... Args>
    static Result CallStatic(const JavaHandle& owner, std::string_view method, const Args&... arguments) {
        return Typed<Result>(owner, true, method, arguments...);
    }
    template <class Result = void, class... Args>
    static Result Call(const JavaHandle& object, std::string_view method, const Args&... arguments) {
        return Typed<Result>(object, false, method, arguments...);
    }
    /// For a static method that is declared to return an object of `resultClass`.
    template <class... Args>
    static JavaHandle CallStaticObject(const JavaHandle& owner, std::string_view method, std::string_view resultClass,
                                       const Args&... arguments) {
        const std::array<JavaValue, sizeof...(Args)> values{JavaValue(arguments)...};
        return std::get<JavaHandle>(Invoke({owner, true, method, values, JavaHandle{0, std::string(resultClass)}}));
    }

    JavaBridge& bridge() const { return *bridge_; }
    /// Hands each waiting message to its receiver.
    void DeliverMessages();

    /// Sees every call before it is made; an intent is a call of "startActivity" with its action and address.
    std::function<void(std::string_view method, std::span<const JavaValue> arguments)> observer;

private:
    template <class Result, class... Args>
    static Result Typed(const JavaHandle& target, bool isStatic, std::string_view method, const Args&... arguments) {
        const std::array<JavaValue, sizeof...(Args)> values{JavaValue(arguments)...};
        if constexpr (std::is_void_v<Result>)
            Invoke({target, isStatic, method, values, {}});
        else
            return std::get<Result>(Invoke({target, isStatic, method, values, Result()}));
    }
    /// The answer always has the type of `call.zero`.
    static JavaValue Invoke(const JavaCall& call);

    std::shared_ptr<JavaBridge> bridge_;
};

}  // namespace gr
