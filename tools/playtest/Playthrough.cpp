/*
 * Drives one engine frame by frame in virtual time. The input methods pass on an event and then
 * run a frame, so the game has reacted when they return. Callbacks for the log, sounds and SDK
 * calls append to the public records. Start serves both the constructor and Restart: it sets the
 * calendar, the preferences and the SDK observer before the scene starts.
 */
#include "playtest/Playthrough.h"

#include "engine/platform/Input.h"
#include "engine/platform/Java.h"
#include "framework/SoundManager.h"
#include "standins/JavaJson.h"
#include "standins/ScriptedBridge.h"

namespace gr {
namespace {

/// A record that nobody asks for keeps its newest entries only, so that a long run does not grow.
void Record(Json& list, Json entry) {
    // At 4000 entries the oldest 2000 go at once, which leaves 2001 with the new one and keeps
    // such erasing rare.
    constexpr int kLongest = 4000;
    if (list.size() >= kLongest) list.erase(list.begin(), list.begin() + kLongest / 2);
    list.push_back(std::move(entry));
}

}  // namespace

Preferences::Value ToPreference(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return value.get<float>();
    // 2147483647 is stored, while 2147483648 does not fit an int and is a Failure.
    if (value.is_number() && std::in_range<int>(value.get<int64_t>())) return value.get<int>();
    throw Failure("{} cannot be stored", DumpJson(value));
}

// The bots' seed is made from options_, which must therefore stay declared before random_.
Playthrough::Playthrough(PlaythroughOptions options) : options_(std::move(options)), random_(options_.seed ^ 0xB07) {
    Log::SetSink([this](Log::Level level, std::string_view text) {
        constexpr const char* kNames[] = {"info", "warning", "error"};
        Record(log, {{"level", kNames[static_cast<int>(level)]}, {"text", text}});
    });
    SoundManager::eventPlayed.Add(&listener_, [this](const std::string& path, SoundLayer layer) {
        Record(sounds, {{"path", path}, {"layer", static_cast<int>(layer)}});
    });
    if (options_.scriptedSdk) scriptedSdk_ = std::make_shared<ScriptedBridge>();
    Start();
}

// The engine goes first, so that what it logs while it quits still has a sink. The sink must then
// be cleared because it holds this object.
Playthrough::~Playthrough() {
    engine_.reset();
    Log::SetSink({});
}

// The calendar is read while the old engine still runs. The initial preferences are dropped, or
// they would overwrite what the game has saved since. The new seed gives the next run other
// chances, while the bots' stream simply goes on.
void Playthrough::Restart() {
    options_.now = Clock::Calendar();
    options_.preferences.clear();
    ++options_.seed;
    fingers_.clear();
    engine_.reset();
    Start();
}

void Playthrough::Start() {
    engine_.emplace(options_.launch.Configure({.seed = options_.seed, .java = scriptedSdk_}));
    if (options_.now) Clock::Get().SetCalendar(*options_.now);
    for (const auto& [key, value] : options_.preferences) Preferences::Set(key, value);

    Java::Get().observer = [this](std::string_view method, std::span<const JavaValue> arguments) {
        Record(sdkCalls, {{"method", method}, {"args", JavaToJson(arguments)}});
    };

    if (!options_.launch.StartScene()) throw Failure("there is no scene {}", options_.launch.scene);
    startedUp_ = false;
    // The hold is used up here, so a Restart runs the start-up at once.
    if (!std::exchange(options_.holdStartUp, false)) StartUp();
}

void Playthrough::StartUp() {
    if (!std::exchange(startedUp_, true)) engine_->Step(0);
}

void Playthrough::Frame() {
    // This path skips afterFrame and leaves slowestFrame alone.
    if (engine_->inBackground()) return Clock::Get().PassRealTime(kFrame);
    const auto start = std::chrono::steady_clock::now();
    engine_->Step(kFrame);
    slowestFrame = std::max(slowestFrame, std::chrono::steady_clock::now() - start);
    if (afterFrame) afterFrame();
}

void Playthrough::Wait(double seconds) {
    // The time is rounded to whole frames: 0.3 seconds are 18 frames, while 0.005 seconds or a
    // negative time run none.
    for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) Frame();
}

void Playthrough::Down(Vec2 position, int finger) {
    Input::Get().PointerDown(finger, fingers_[finger] = position);
    Frame();
}

void Playthrough::Move(Vec2 position, int finger) {
    // A finger that is not down sends no event, but the frame still passes.
    if (fingers_.contains(finger)) Input::Get().PointerMove(finger, fingers_[finger] = position);
    Frame();
}

void Playthrough::Up(int finger) {
    // The finger is lifted where it was last put or moved to.
    if (const auto lifted = fingers_.extract(finger)) Input::Get().PointerUp(finger, lifted.mapped());
    Frame();
}

void Playthrough::Tap(Vec2 position, int finger) {
    Down(position, finger);
    Up(finger);
}

void Playthrough::Back() {
    Input::Get().Back();
    Frame();
}

void Playthrough::SendSdkMessage(std::string text) {
    Java::Get().bridge().Send({"ZqSdkCallback", "callback", std::move(text)});
    Frame();
}

}  // namespace gr
