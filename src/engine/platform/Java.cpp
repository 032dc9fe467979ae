/*
 * Carries the game's calls to the Java bridge and the bridge's messages back to scene components.
 * Outgoing calls pass through Invoke, which tells the observer, asks the bridge and checks the
 * type of the answer. Incoming messages wait in the bridge until DeliverMessages takes them.
 */
#include "engine/platform/Java.h"

#include "engine/core/Json.h"
#include "engine/scene/Scene.h"

namespace gr {
namespace {

bool Deliver(const JavaMessage& message) {
    const SceneObject* receiver = Scene::Find(message.object);
    if (!receiver) return false;
    for (const auto& component : receiver->components()) {
        const MethodInfo* method = component->type().FindMethod(message.method);
        // The first component with a one-parameter method of that name gets the message; later
        // ones are not asked, even if the call fails.
        if (!method || method->arity != 1) continue;
        const Json arguments = Json::array({message.text});
        return method->Call(component.get(), &arguments);
    }
    return false;
}

}  // namespace

// bridge_ is never null, so the other methods use it unchecked.
Java::Java(std::shared_ptr<JavaBridge> bridge) : bridge_(bridge ? std::move(bridge) : std::make_shared<JavaBridge>()) {}

JavaHandle Java::GetStaticObject(const JavaHandle& owner, std::string_view field, std::string_view type) {
    return owner ? Get().bridge_->GetStaticObject(owner, field, type) : JavaHandle();
}

JavaHandle Java::CurrentActivity() {
    return GetStaticObject(FindClass(kActivityClass), "currentActivity", "android.app.Activity");
}

void Java::StartViewIntent(const std::string& uri) {
    const std::string action = "android.intent.action.VIEW";
    const JavaHandle activity = CurrentActivity();
    if (!activity) return Log::Warning("No activity to show {} from", uri);
    if (Get().observer) Get().observer("startActivity", std::array<JavaValue, 2>{action, uri});
    Get().bridge_->StartActivity(activity, action, uri);
}

JavaValue Java::Invoke(const JavaCall& call) {
    if (!call.target) {
        Log::Warning("The Java method {} was called through a null handle", call.method);
        return call.zero;
    }
    if (Get().observer) Get().observer(call.method, call.arguments);
    JavaValue result = Get().bridge_->Call(call);
    // Typed unpacks the answer with std::get, which throws on another type. If Call<bool> is
    // answered with an int, the indices 1 and 2 differ and the caller gets false.
    return result.index() == call.zero.index() ? result : call.zero;
}

void Java::DeliverMessages() {
    // The queue is taken out whole, so a message sent during delivery waits for the next call.
    for (const JavaMessage& message : bridge_->TakeMessages())
        if (!Deliver(message)) Log::Warning("Nothing takes the message for {}.{}", message.object, message.method);
}

}  // namespace gr
