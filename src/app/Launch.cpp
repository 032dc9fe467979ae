/*
 * Turns the command line into an engine configuration. AddOptions binds the options to the fields
 * of Launch, parsing fills them, and Configure lays them over a given configuration. StartScene
 * comes last, once an engine runs.
 */
#include "app/Launch.h"

#include <SDL.h>

#include <CLI/CLI.hpp>

#include "app/Version.h"
#include "engine/core/TextForms.h"
#include "engine/scene/Scene.h"
#include "standins/DemoBridge.h"

namespace gr {
namespace {

// Splits at the first x: 576x1024 gives 576 and 1024. Without an x, as in 800, the height text is
// empty and the size is refused. The minimum in the second substr keeps its start within the text,
// as it throws beyond the end.
IVec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    const size_t cross = std::min(text.find('x'), text.size());
    const IVec2 size(ParseInt(text.substr(0, cross)).value_or(0),
                     ParseInt(text.substr(std::min(cross + 1, text.size()))).value_or(0));
    // A part that is no number became 0, which lies below the smallest size, so one test covers
    // both.
    if (size != glm::clamp(size, kSmallest, kLargest))
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each {} to {}", kSmallest, kLargest));
    return size;
}

}  // namespace

// The callbacks keep this, so the Launch must stay in place until parsing is done.
void Launch::AddOptions(CLI::App& app) {
    app.set_version_flag("--version", fmt::format("Glass Rings {}", GameVersion()));
    app.add_option("--data", dataFolder, "The writable folder, with the save and Config/Json")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { size = ParseSize(text); }, "The screen in pixels")
        ->type_name("576x1024");
    app.add_option_function<std::string>(
           "--lang", [this](const std::string& name) { language = ParseEnum<SystemLanguage>(name); }, "The language")
        ->check(CLI::IsMember({"English", "Chinese"}));
    app.add_option("--scene", scene, "For developers: the scene to start in")->type_name("NAME");
    app.add_option("--assets", extraAssets, "For developers: cooked assets that go before the game's own")
        ->type_name("DIR");
}

EngineConfig Launch::Configure(EngineConfig config) const {
    // Goes in before the game's own folder, which must stay last: AppConst takes the last root for
    // it.
    if (!extraAssets.empty()) config.assetRoots.push_back(extraAssets);
    config.assetRoots.push_back(SharedFolder() / "assets");
    config.dataFolder = dataFolder;
    config.screenSize = size.value_or(config.screenSize);
    config.device.language = language.value_or(config.device.language);
    config.device.appVersion = GameVersion();
    if (!config.java) config.java = std::make_shared<DemoBridge>();
    return config;
}

bool Launch::StartScene() const {
    return Scene::Spawn("Scene/" + scene) != nullptr;
}

std::filesystem::path SharedFolder() {
    // SDL may return null; the current folder then serves as the base. A program in /opt/game/bin/
    // gives /opt/game/share/glassrings.
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return (std::filesystem::path(programFolder ? programFolder.get() : ".") / "../share/glassrings")
        .lexically_normal();
}

}  // namespace gr
