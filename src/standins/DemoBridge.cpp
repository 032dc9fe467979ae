/*
 * Answers Java calls with local classes found by name through reflection. Arguments travel as a
 * JSON list and the result comes back as JSON, which is converted to the type that the caller
 * expects. A new method must be listed in its class's DESCRIBE to be found.
 */
#include "standins/DemoBridge.h"

#include "engine/core/Json.h"
#include "engine/core/reflect/Describe.h"
#include "standins/JavaJson.h"
#include "standins/sdk/DemoPost.h"

namespace gr {

/// There is nothing to shake.
struct DemoVibration {
    // A caller that expects an object still gets a handle, since JavaFromJson makes one whatever
    // the result is.
    static void getInstance(const std::string& /*name*/) {}
    static void StartShock(int64_t /*milliseconds*/, int /*amplitude*/) {}
};
DESCRIBE(DemoVibration, void, getInstance, StartShock);

struct DemoAnalytics {
    static void initialize() {}
    static void adEvent(const std::string& action, const std::string& adType, const std::string& sdkName,
                        const std::string& placement) {
        Log::Info("Analytics: {} {} {} {}", action, adType, sdkName, placement);
    }
    static void designEvent(const std::string& eventId, int value) { Log::Info("Analytics: {} {}", eventId, value); }
};
DESCRIBE(DemoAnalytics, void, initialize, adEvent, designEvent);

JavaValue DemoBridge::Call(const JavaCall& call) {
    const std::string& className = call.target.className;
    // The package is dropped: "a.b.Vibration" finds DemoVibration. In a name without a dot, rfind
    // gives npos, and adding 1 wraps to 0, so the whole name is kept.
    const TypeInfo* type = Types::Find("Demo" + className.substr(className.rfind('.') + 1));
    const MethodInfo* method = type ? type->FindMethod(call.method) : nullptr;
    if (!method) {
        Log::Error("Nothing stands in for {}.{}", className, call.method);
        // An unknown class or method is logged, and the caller goes on with its zero value.
        return call.zero;
    }
    const Json arguments = JavaToJson(call.arguments);
    Json result;
    // Static methods need no object; others run on the type's singleton.
    method->Call(method->isStatic ? nullptr : type->singleton(), &arguments, &result);
    return JavaFromJson(result, call.zero);
}

void DemoBridge::StartActivity(const JavaHandle& /*from*/, std::string_view /*action*/, std::string_view uri) {
    Log::Info("A phone would open {}", uri);
    DemoPost::Toast(TextOf(DemoText::NoStorePage));
}

}  // namespace gr
