#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "playtest/TemporaryFolder.h"

namespace gr {

/// A running engine with the game's assets, an empty scene and a data folder of its own. A test fails if it leaves an
/// error in the log that it did not take.
class EngineFixture : public testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    void SetUp() override { Restart(); }
    /// Ends the engine, if one runs, and starts another from `config`, on the same data folder.
    void Restart();

    void Frames(int count = 1);
    void Run(float seconds);

    /// Adds an asset file, named with its extension.
    static void AddFile(std::string name, std::string text);
    /// Puts a clone of a template, given as JSON text, into the scene.
    SceneObject& Spawn(std::string json, SceneObject* parent = nullptr);

    /// The lines of all levels logged since last asked.
    std::vector<std::string> TakeLog();

    EngineConfig config;
    std::optional<Engine> engine;

private:
    std::vector<std::pair<Log::Level, std::string>> log_;
    TemporaryFolder ownFolder_;
    int spawned_ = 0;
};

}  // namespace gr
