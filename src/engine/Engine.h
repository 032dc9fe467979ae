#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/platform/Device.h"

namespace gr {

class JavaBridge;

/// Everything that the engine is handed from outside.
struct EngineConfig {
    /// Folders of cooked assets, searched in this order.
    std::vector<std::filesystem::path> assetRoots;
    /// The writable folder.
    std::filesystem::path dataFolder;
    DeviceFacts device;

    /// Pixels, until Screen is resized.
    IVec2 screenSize{576, 1024};

    uint64_t seed = 1;
    /// The wall clock. Without one, calendar time is virtual.
    std::function<CalendarTime()> calendar;

    AudioOutput audio = AudioOutput::None;
    /// Without one, every call into Java is answered with zero.
    std::shared_ptr<JavaBridge> java;
};

/// Owns the services and runs the frame. One engine exists at a time; when it ends, nothing of the game is left, and
/// another can be made.
class Engine : public Service<Engine> {
public:
    explicit Engine(EngineConfig config);
    ~Engine();

    const EngineConfig& config() const { return config_; }

    /// Runs one frame that covers `realSeconds`, without drawing it.
    void Step(double realSeconds);
    /// Draws the scene as it stands.
    void Draw();

    void SetBackground(bool inBackground);
    bool inBackground() const { return inBackground_; }

private:
    struct Services;

    EngineConfig config_;
    std::unique_ptr<Services> services_;
    bool inBackground_ = false;
};

}  // namespace gr
