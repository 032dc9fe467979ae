#include "engine/platform/WindowLoop.h"

#include <SDL.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace gr {
namespace {

using Timer = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Fingers are told apart by SDL's numbers, which are never negative.
constexpr int kMousePointer = -1;

class Loop {
public:
    Loop(Engine& engine, Window& window) : engine_(engine), window_(window) {}

    void Run() {
        // A finger and the mouse are each reported once, as themselves.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        Screen::Get().Resize(window_.pixelSize());

        // The first frame stands still while the shaders are compiled, so that nothing stutters afterwards.
        Frame();
        Graphics::Get().Prepare();
        Clock::Get().PassRealTime(Lap());

        while (!quit_) {
            SDL_Event event;
            if (engine_.inBackground() && SDL_WaitEvent(&event)) {
                Clock::Get().PassRealTime(Lap());
                Handle(event);
            }
            while (SDL_PollEvent(&event)) Handle(event);
            if (!engine_.inBackground()) Frame();
        }
        // The window goes at once, for the engine may take a while to end after it: the sound device is given time to
        // play its fade out and to close.
        SDL_HideWindow(window_.handle());
    }

private:
    /// Seconds since the last lap.
    double Lap() {
        const Timer::time_point now = Timer::now();
        return Duration(now - std::exchange(lastLap_, now)).count();
    }

    void Frame() {
        engine_.Step(Lap());
        engine_.Draw();
        window_.Swap();

        const Device& device = Device::Get();
        if (device.screenMaySleep != (SDL_IsScreenSaverEnabled() == SDL_TRUE))
            device.screenMaySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();

        // A swap that waits for the display leaves nothing to sleep off. Deadlines follow one another, so that
        // oversleeping does not add up, but a late frame is not made up for.
        deadline_ += std::chrono::round<Timer::duration>(Duration(1.0 / std::max(device.targetFrameRate, 1)));
        deadline_ = std::max(deadline_, Timer::now());
        std::this_thread::sleep_until(deadline_);
    }

    void Handle(const SDL_Event& event) {
        Input& input = Input::Get();
        const auto mouse = [&](int x, int y) { return Vec2(x, y) * Vec2(Screen::Size()) / Vec2(window_.size()); };
        const auto finger = [&] { return Vec2(event.tfinger.x, event.tfinger.y) * Vec2(Screen::Size()); };
        const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF); };

        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                engine_.SetBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
                break;
            case SDL_WINDOWEVENT:
                HandleWindow(event.window.event);
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.Back();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.PointerDown(kMousePointer, mouse(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                input.PointerMove(kMousePointer, mouse(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.PointerUp(kMousePointer, mouse(event.button.x, event.button.y));
                break;
            case SDL_FINGERDOWN:
                input.PointerDown(fingerId(), finger());
                break;
            case SDL_FINGERMOTION:
                input.PointerMove(fingerId(), finger());
                break;
            case SDL_FINGERUP:
                input.PointerUp(fingerId(), finger());
                break;
        }
    }

    void HandleWindow(int change) {
        if (change == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::Get().Resize(window_.pixelSize());
        engine_.SetBackground((SDL_GetWindowFlags(window_.handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0);
    }

    Engine& engine_;
    Window& window_;
    Timer::time_point lastLap_ = Timer::now();
    Timer::time_point deadline_ = Timer::now();
    bool quit_ = false;
};

}  // namespace

void RunInWindow(Engine& engine, Window& window) {
    Loop(engine, window).Run();
}

}  // namespace gr
