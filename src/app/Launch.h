#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace CLI {
class App;
}

namespace gr {

/// The choices that every program holding the game offers on its command line, and the one place that puts engine, game
/// and stand-ins together.
struct Launch {
    std::filesystem::path dataFolder;
    std::optional<IVec2> size;
    std::optional<SystemLanguage> language;
    /// The template under Scene/ to start in.
    std::string scene = "Main";
    /// A folder of cooked assets that is searched before the game's own.
    std::filesystem::path extraAssets;

    void AddOptions(CLI::App& app);

    /// `config` with these choices, the packaged assets and the stand-ins filled in.
    EngineConfig Configure(EngineConfig config) const;
    /// Puts the scene into the running engine. False, with a log line, if there is none of that name.
    bool StartScene() const;
};

/// The folder beside the program's own that holds the cooked assets.
std::filesystem::path SharedFolder();

}  // namespace gr
