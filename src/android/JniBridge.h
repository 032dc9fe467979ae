#pragma once

#include <jni.h>

#include "engine/platform/JavaBridge.h"

namespace gr {

/// The bridge into a real Java virtual machine. It uses only the function table of the JNI, so it links to nothing.
///
/// Java sends messages through `static native void sendMessage(String object, String method, String text)` of the
/// game's activity class, from any thread.
class JniBridge : public JavaBridge {
public:
    /// `env` is that of the game's main thread. One bridge exists at a time.
    explicit JniBridge(JNIEnv& env);
    ~JniBridge() override;

    JavaHandle FindClass(std::string_view name) override;
    JavaValue Call(const JavaCall& call) override;
    JavaHandle GetStaticObject(const JavaHandle& owner, std::string_view field, std::string_view type) override;
    void StartActivity(const JavaHandle& from, std::string_view action, std::string_view uri) override;

private:
    jobject Target(const JavaHandle& handle) const { return handle ? objects_[handle.id - 1] : nullptr; }
    /// Asking for the same object again takes no further reference.
    JavaHandle Keep(jobject object, std::string_view className);
    jvalue ToJava(const JavaValue& value) const;
    /// Logs and clears a pending exception.
    bool Threw(std::string_view what) const;

    JNIEnv& env_;
    /// Global references, by handle.
    std::vector<jobject> objects_;
};

}  // namespace gr
