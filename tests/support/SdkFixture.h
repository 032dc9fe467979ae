#pragma once

#include "engine/core/Json.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "standins/ScriptedBridge.h"
#include "support/EngineFixture.h"
#include "support/JavaCallRecorder.h"

namespace gr {

/// The red-packet layer on the interface's canvas, with the overlay open. The SDK is scripted, unless `config.java` is
/// set to another before Boot.
class SdkFixture : public EngineFixture, public Object {
protected:
    SdkFixture() { config.java = sdk; }

    void SetUp() override { Boot(); }
    /// Starts, or starts again on the same save.
    void Boot();

    /// Delivers a message in the next frame.
    void SendText(std::string text);
    void Send(std::string_view action, std::string_view payload);
    /// The calls into Java since last asked, each as `method["argument",1]`.
    std::vector<std::string> TakeCalls();

    /// The first shown object whose path ends like that; null if there is none.
    static SceneObject* Shown(std::string_view pathEnd);
    static std::string TextAt(std::string_view pathEnd);
    static void Click(std::string_view pathEnd);
    /// Every shown text, toasts among them.
    static std::vector<std::string> Texts();

    std::shared_ptr<ScriptedBridge> sdk = std::make_shared<ScriptedBridge>();

private:
    std::optional<JavaCallRecorder> recorder_;
};

}  // namespace gr
