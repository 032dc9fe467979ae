#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gr {

/// A class or an object on the Java side. The bridge that gave it out keeps its target alive.
struct JavaHandle {
    /// 0 stands for null.
    int id = 0;
    /// With dots: the class itself, or the type that the object was declared with.
    std::string className;

    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaHandle&) const = default;
};

/// void, boolean, int, long, String or an object.
using JavaValue = std::variant<std::monostate, bool, int, int64_t, std::string, JavaHandle>;

struct JavaCall {
    const JavaHandle& target;
    bool isStatic;
    std::string_view method;
    std::span<const JavaValue> arguments;
    /// The zero of the result's type, which is also the answer of a call that fails.
    const JavaValue& zero;
};

/// A text for a method of a component on the scene object with that name.
struct JavaMessage {
    std::string object;
    std::string method;
    std::string text;
};

/// The far end of the game's calls into Java; the game itself uses Java.h. No operation throws: a failure is a log line
/// and a zero result. This base has every class, answers every call with zero and sends nothing.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaHandle FindClass(std::string_view name) { return {1, std::string(name)}; }
    virtual JavaValue Call(const JavaCall& call) { return call.zero; }
    virtual JavaHandle GetStaticObject(const JavaHandle& /*owner*/, std::string_view /*field*/, std::string_view type) {
        return {1, std::string(type)};
    }
    virtual void StartActivity(const JavaHandle& /*from*/, std::string_view /*action*/, std::string_view /*uri*/) {}

    /// Queues a message for the start of the next frame. Any thread may call it.
    void Send(JavaMessage message) {
        const std::scoped_lock lock(mutex_);
        messages_.push_back(std::move(message));
    }
    std::vector<JavaMessage> TakeMessages() {
        const std::scoped_lock lock(mutex_);
        return std::move(messages_);
    }

private:
    std::mutex mutex_;
    std::vector<JavaMessage> messages_;
};

}  // namespace gr
