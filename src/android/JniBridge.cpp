/*
 * Carries calls from the game into Java, and messages from Java back to the game. A call builds a
 * JNI signature from its arguments and its zero value, looks the method up, converts the arguments
 * and picks the JNI function by the type of that zero. Objects that come back go through Keep,
 * which makes them global references, so handles outlive the local frame of the call. Messages
 * arrive at SendMessage on a Java thread and reach the bridge through the shared receiver pointer,
 * under a mutex.
 */
#include "android/JniBridge.h"

#include <algorithm>

#include "engine/platform/Java.h"

namespace gr {
namespace {

/// Frees the local references that are made while it lives. The game's thread never returns to Java, so nothing else
/// would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env) { env_.PushLocalFrame(32); }
    // Null hands no reference to the outer frame, so an object that must survive has to go through
    // Keep before the frame ends.
    ~LocalFrame() { env_.PopLocalFrame(nullptr); }

private:
    JNIEnv& env_;
};

// The JNI's own "UTF" is not UTF-8, and broken text can abort it, so texts cross as bytes.

jobject ToJavaString(JNIEnv& env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(size);
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass string = env.FindClass("java/lang/String");
    // The bytes go to the constructor String(byte[], String). The charset name is plain ASCII,
    // which is the same in JNI's own encoding, so NewStringUTF can make it.
    return env.NewObject(string, env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V"), bytes,
                         env.NewStringUTF("UTF-8"));
}

// The reverse way, by String.getBytes. A null string gives an empty text. If getBytes throws, the
// text is empty too and the exception stays pending for the caller to deal with.
std::string FromJavaString(JNIEnv& env, jobject string) {
    if (!string) return {};
    const jmethodID getBytes = env.GetMethodID(env.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(string, getBytes, env.NewStringUTF("UTF-8")));
    if (env.ExceptionCheck()) return {};
    std::string text(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

std::string Slashed(std::string_view className) {
    std::string name(className);
    std::ranges::replace(name, '.', '/');
    return name;
}

// The index picks the code by the order of the variant's types: 1 is bool and gives Z, 3 is
// int64_t and gives J. Handles are taken out first because their code needs the class name. The
// table must change along with the variant.
std::string TypeCode(const JavaValue& value) {
    if (const auto* object = std::get_if<JavaHandle>(&value)) return "L" + Slashed(object->className) + ";";
    return std::array{"V", "Z", "I", "J", "Ljava/lang/String;"}[value.index()];
}

// The zero value also stands for the return type: an int and a string argument with a bool zero
// give (ILjava/lang/String;)Z. An empty zero gives V, for void.
std::string Signature(const JavaCall& call) {
    std::string signature = "(";
    for (const JavaValue& argument : call.arguments) signature += TypeCode(argument);
    return signature + ")" + TypeCode(call.zero);
}

/// Java's threads may still send while the bridge ends.
std::mutex receiverMutex;
// The native function gets no bridge from Java, so it finds it here. Read and written only under
// receiverMutex.
JavaBridge* receiver = nullptr;

void JNICALL SendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
    // Converted with the calling thread's own env, since a JNIEnv is valid only on its thread, and
    // before the lock is taken, to hold it briefly.
    JavaMessage message{FromJavaString(*env, object), FromJavaString(*env, method), FromJavaString(*env, text)};
    const std::scoped_lock lock(receiverMutex);
    // Send runs under the lock, so the destructor waits in SetReceiver until a message under way
    // is delivered.
    if (receiver) receiver->Send(std::move(message));
}

void SetReceiver(JavaBridge* bridge) {
    const std::scoped_lock lock(receiverMutex);
    receiver = bridge;
}

}  // namespace

JniBridge::JniBridge(JNIEnv& env) : env_(env) {
    // Set before the native method is registered, so that the first message already finds its
    // receiver.
    SetReceiver(this);
    const JavaHandle activity = JniBridge::FindClass(Java::kActivityClass);
    if (!activity) return;
    // Writable arrays, because some versions of jni.h declare these fields as plain char pointers.
    char name[] = "sendMessage";
    char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod native{name, signature, reinterpret_cast<void*>(&SendMessage)};
    env_.RegisterNatives(static_cast<jclass>(Target(activity)), &native, 1);
    // A failed registration is logged and cleared; the bridge still works for calls into Java.
    Threw(name);
}

JniBridge::~JniBridge() {
    SetReceiver(nullptr);
    for (const jobject object : objects_) env_.DeleteGlobalRef(object);
}

JavaHandle JniBridge::FindClass(std::string_view name) {
    const LocalFrame frame(env_);
    const jclass found = env_.FindClass(Slashed(name).c_str());
    return Threw(name) ? JavaHandle() : Keep(found, name);
}

// Returns the zero value of the call if the lookup or the method throws, so the caller gets the
// type it expects either way.
JavaValue JniBridge::Call(const JavaCall& call) {
    const LocalFrame frame(env_);
    const jobject target = Target(call.target);
    // For a static call the target is the class itself; otherwise the method is looked up in the
    // object's runtime class.
    const jclass owner = call.isStatic ? static_cast<jclass>(target) : env_.GetObjectClass(target);
    const std::string name(call.method);
    const jmethodID method = (env_.*(call.isStatic ? &JNIEnv::GetStaticMethodID : &JNIEnv::GetMethodID))(
        owner, name.c_str(), Signature(call).c_str());
    if (Threw(name)) return call.zero;

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) arguments.push_back(ToJava(argument));
    const auto invoke = [&](auto onClass, auto onObject) {
        return call.isStatic ? (env_.*onClass)(owner, method, arguments.data())
                             : (env_.*onObject)(target, method, arguments.data());
    };

    JavaValue result;
    if (std::holds_alternative<std::monostate>(call.zero)) {
        invoke(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
    } else if (std::holds_alternative<bool>(call.zero)) {
        result = invoke(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA) != JNI_FALSE;
    } else if (std::holds_alternative<int>(call.zero)) {
        result = int{invoke(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA)};
    } else if (std::holds_alternative<int64_t>(call.zero)) {
        result = int64_t{invoke(&JNIEnv::CallStaticLongMethodA, &JNIEnv::CallLongMethodA)};
    } else {
        const jobject object = invoke(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
        // The exception must be cleared before Keep or FromJavaString, which make further JNI
        // calls.
        if (Threw(name)) return call.zero;
        // The handle carries the declared class, not the runtime one, because TypeCode puts that
        // name into the signatures of later calls.
        const auto* declared = std::get_if<JavaHandle>(&call.zero);
        result = declared ? JavaValue(Keep(object, declared->className)) : FromJavaString(env_, object);
    }
    // Also catches what FromJavaString left pending.
    return Threw(name) ? call.zero : result;
}

JavaHandle JniBridge::GetStaticObject(const JavaHandle& owner, std::string_view field, std::string_view type) {
    const LocalFrame frame(env_);
    const auto holder = static_cast<jclass>(Target(owner));
    const jfieldID id =
        env_.GetStaticFieldID(holder, std::string(field).c_str(), TypeCode(JavaHandle{0, std::string(type)}).c_str());
    return Threw(field) ? JavaHandle() : Keep(env_.GetStaticObjectField(holder, id), type);
}

void JniBridge::StartActivity(const JavaHandle& from, std::string_view action, std::string_view uri) {
    const LocalFrame frame(env_);
    // No step may be taken while an exception is pending.
    const auto ok = [&](const void* made) { return !Threw("startActivity") && made; };

    const auto uriClass = static_cast<jclass>(Target(FindClass("android.net.Uri")));
    const auto intentClass = static_cast<jclass>(Target(FindClass("android.content.Intent")));
    if (!uriClass || !intentClass) return;
    const jmethodID parse = env_.GetStaticMethodID(uriClass, "parse", "(Ljava/lang/String;)Landroid/net/Uri;");
    if (!ok(parse)) return;
    const jobject address = env_.CallStaticObjectMethod(uriClass, parse, ToJavaString(env_, uri));
    if (!ok(address)) return;
    const jmethodID construct = env_.GetMethodID(intentClass, "<init>", "(Ljava/lang/String;Landroid/net/Uri;)V");
    if (!ok(construct)) return;
    const jobject intent = env_.NewObject(intentClass, construct, ToJavaString(env_, action), address);
    if (!ok(intent)) return;
    const jmethodID start =
        env_.GetMethodID(env_.GetObjectClass(Target(from)), "startActivity", "(Landroid/content/Intent;)V");
    if (!ok(start)) return;
    env_.CallVoidMethod(Target(from), start, intent);
    Threw("startActivity");
}

// Entries are only appended and are released only by the destructor, so a handle stays valid as
// long as the bridge. The id is the index plus one: the first object gets 1, and Target reads it
// from slot 0.
JavaHandle JniBridge::Keep(jobject object, std::string_view className) {
    if (!object) return {};
    // Two references to one object can differ as pointers, so the JVM has to compare them.
    auto kept = std::ranges::find_if(objects_, [&](jobject each) { return env_.IsSameObject(each, object); });
    if (kept == objects_.end()) kept = objects_.insert(kept, env_.NewGlobalRef(object));
    return {static_cast<int>(kept - objects_.begin()) + 1, std::string(className)};
}

// Strings become local references, which the caller's LocalFrame frees. An empty value is no
// argument: std::get throws on it.
jvalue JniBridge::ToJava(const JavaValue& value) const {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    if (const auto* number = std::get_if<int64_t>(&value)) return {.j = *number};
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = ToJavaString(env_, *text)};
    return {.l = Target(std::get<JavaHandle>(value))};
}

bool JniBridge::Threw(std::string_view what) const {
    const jthrowable exception = env_.ExceptionOccurred();
    if (!exception) return false;
    // Cleared before toString is looked up, as hardly any JNI function may run while an exception
    // is pending.
    env_.ExceptionClear();
    const jmethodID toString = env_.GetMethodID(env_.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const jobject text = env_.CallObjectMethod(exception, toString);
    Log::Error("Java: {}: {}", what, env_.ExceptionCheck() ? "an exception" : FromJavaString(env_, text));
    // toString may have thrown in its turn.
    env_.ExceptionClear();
    return true;
}

}  // namespace gr
