#pragma once

#include <optional>
#include <stdexcept>

#include "app/Launch.h"
#include "engine/core/Json.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"

namespace gr {

/// Ends a command with the answer {"ok": false}.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// 1 is an int, 1.0 a float and "1" a text; anything else is a Failure.
Preferences::Value ToPreference(const Json& value);

struct PlaythroughOptions {
    Launch launch;
    /// Stored before the first start.
    Preferences::Values preferences;
    uint64_t seed = 1;
    std::optional<CalendarTime> now;
    bool scriptedSdk = false;
    /// The first start waits for StartUp, so that the SDK can be told what to answer then.
    bool holdStartUp = false;
};

/// The whole game, run with no display and no sound device, in virtual time, with a record of what it did.
class Playthrough {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit Playthrough(PlaythroughOptions options);
    ~Playthrough();

    /// Quits the game and starts it again on the same data folder, at the same calendar time.
    void Restart();
    /// Runs the game's start-up, which takes no time, unless it has run.
    void StartUp();

    Engine& engine() { return *engine_; }
    /// Chance for bots, apart from the game's own.
    RandomStream& random() { return random_; }

    /// In the background the clocks move but the game does not.
    void Frame();
    void Wait(double seconds);

    // One frame each. Positions are pixels from the top left.
    void Down(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Up(int finger = 0);
    void Tap(Vec2 position, int finger = 0);
    void Back();
    /// 0, or 1 while finger 0 is down.
    int FreeFinger() const { return fingers_.contains(0) ? 1 : 0; }

    /// Delivers a text as a message from the SDK, and runs one frame.
    void SendSdkMessage(std::string text);

    /// Called after every frame that the game runs. It may throw, to end whatever is being played.
    std::function<void()> afterFrame;

    // What happened since each was last emptied.
    Json log = Json::array();
    Json sounds = Json::array();
    Json sdkCalls = Json::array();
    std::chrono::steady_clock::duration slowestFrame{};

private:
    void Start();

    PlaythroughOptions options_;
    RandomStream random_;
    /// Those that are down, and where.
    std::map<int, Vec2> fingers_;
    /// It keeps its answers over a restart.
    std::shared_ptr<JavaBridge> scriptedSdk_;
    bool startedUp_ = false;
    Object listener_;
    std::optional<Engine> engine_;
};

}  // namespace gr
