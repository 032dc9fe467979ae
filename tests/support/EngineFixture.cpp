/*
 * Runs an engine under a test in fixed steps of 1/60 s and collects its log, so that errors still
 * there at the end fail the test.
 */
#include "support/EngineFixture.h"

#include "app/Launch.h"
#include "engine/scene/Resources.h"

namespace gr {

EngineFixture::EngineFixture() {
    Log::SetSink([this](Log::Level level, std::string_view text) { log_.emplace_back(level, text); });

    config.assetRoots = {SharedFolder() / "fixtures", SharedFolder() / "assets"};
    config.dataFolder = ownFolder_.path();
}

EngineFixture::~EngineFixture() {
    // The engine goes first, so that what it logs while ending is still collected. The sink has to
    // go before log_, which it writes to.
    engine.reset();
    Log::SetSink({});
    for (const auto& [level, text] : log_)
        if (level == Log::Level::Error) ADD_FAILURE() << "logged: " << text;
}

void EngineFixture::Restart() {
    engine.reset();
    engine.emplace(config);
}

void EngineFixture::Frames(int count) {
    while (count-- > 0) engine->Step(1.0 / 60);
}

void EngineFixture::Run(float seconds) {
    // 0.25 s makes 15 frames.
    Frames(RoundToInt(seconds * 60));
}

void EngineFixture::AddFile(std::string name, std::string text) {
    Resources::Get().AddFile(std::move(name), std::move(text));
}

SceneObject& EngineFixture::Spawn(std::string json, SceneObject* parent) {
    const std::string path = fmt::format("Spawned{}", ++spawned_);
    AddFile(path + ".template.json", std::move(json));
    SceneObject* object = Scene::Spawn(path, parent);
    if (!object) throw std::runtime_error(log_.back().second);
    return *object;
}

std::vector<std::string> EngineFixture::TakeLog() {
    std::vector<std::string> lines;
    // Emptying the log also takes these errors out of the destructor's check.
    for (auto& entry : std::exchange(log_, {})) lines.push_back(std::move(entry.second));
    return lines;
}

}  // namespace gr
