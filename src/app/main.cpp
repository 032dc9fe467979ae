#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/Launch.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/scene/Resources.h"

namespace {

int Play(int argc, char** argv) {
    using namespace gr;

    CLI::App app("Glass Rings: fire balls through spinning rings of glass to reach the centre.", "glassrings");
    Launch launch;
    launch.AddOptions(app);
    CLI11_PARSE(app, argc, argv);

    const auto window = Window::Open("Glass Rings", launch.size.value_or(EngineConfig().screenSize), !launch.size);
    if (!window) return 1;
    if (launch.dataFolder.empty()) launch.dataFolder = UserDataFolder();
    launch.size = window->pixelSize();

    Engine engine(launch.Configure({.device = ReadDeviceFacts(),
                                    .seed = std::random_device()(),
                                    .calendar = SystemCalendarTime,
                                    .audio = AudioOutput::Device}));
    if (!launch.StartScene()) return 1;
    if (const auto icon = Resources::ReadFile("Image/app_icon", ".png")) window->SetIcon(*icon);
    RunInWindow(engine, *window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = Play(argc, argv);
    // The game has ended and its save is closed. A sound device that did not close in time keeps a thread waiting on
    // it, and the clean-up of the libraries at exit could wait on it too: the system closes it as the process ends.
    if (gr::Mixer::DeviceStillClosing()) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return status;
}
