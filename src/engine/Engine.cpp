#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Java.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timeline.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiSystem.h"

namespace gr {

/// Made from top to bottom and ended from bottom to top.
struct Engine::Services {
    const EngineConfig& config;

    Clock clock{config.calendar};
    Random random{config.seed};

    Device device{config.device};
    Preferences preferences{config.dataFolder};
    Resources resources{config.assetRoots};
    Java java{config.java};
    Mixer mixer{config.audio};

    Screen screen{config.screenSize};
    Graphics graphics;
    Particles particles;
    Input input;
    UiSystem ui;

    Timeline timeline;
    Tweener tweener;
    Animators animators;
    Physics physics;

    Scene scene;

    /// Game time that no fixed step has covered yet.
    double fixedTimeOwed = 0;
};

Engine::Engine(EngineConfig config) : config_(std::move(config)), services_(new Services{config_}) {
    Types::RestoreStaticsAtShutdown();
}

// The game goes first, while every service still stands.
Engine::~Engine() {
    services_->scene.Clear();
    services_->timeline.Clear();
    RunShutdownCleanups();
    services_->resources.Clear();
}

void Engine::Step(double realSeconds) {
    Services& s = *services_;
    s.clock.BeginFrame(realSeconds);
    s.input.BeginFrame();
    s.ui.BeginFrame();

    s.java.DeliverMessages();
    s.resources.ServeRequest();
    s.scene.RunStarts();

    for (s.fixedTimeOwed += Clock::Delta(); s.fixedTimeOwed >= Clock::kFixedStep;
         s.fixedTimeOwed -= Clock::kFixedStep) {
        s.scene.RunFixedStep();
        s.physics.Step(Clock::kFixedStep);
    }
    s.physics.Interpolate(static_cast<float>(s.fixedTimeOwed / Clock::kFixedStep));

    s.scene.RunUpdates();
    s.timeline.Step();
    s.tweener.Step(Clock::Delta());
    s.animators.Step(Clock::Delta());

    // What was activated during this frame starts before it is first drawn.
    s.scene.RunStarts();
    s.scene.RunLateUpdates();
    s.particles.Step();

    s.scene.RunDestruction();
    s.preferences.Commit();
}

void Engine::Draw() {
    services_->graphics.Draw();
}

void Engine::SetBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    Services& s = *services_;
    if (inBackground) s.input.CancelPointers();
    s.mixer.SetPaused(inBackground);
    s.scene.TellBackground(inBackground);
    s.preferences.Commit();  // a phone may end an app in the background without another frame
}

}  // namespace gr
