/*
 * Opens an SDL window with its OpenGL ES context and ties both to the life of a Window object.
 * Open checks for a display, starts SDL's video subsystem, sets the context's attributes and then
 * creates window and context, undoing the earlier steps on failure. The destructor releases them
 * in reverse, and openWindows counts the objects in between.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <stb_image.h>

#include "engine/core/Log.h"

namespace gr {
namespace {

constexpr int kTitleBarHeight = 48;

int openWindows = 0;

/// Left to itself, SDL falls back on a driver whose windows nobody can see.
bool HasDisplay() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return true;
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, [](const char* name) {
        const char* value = SDL_getenv(name);
        // A variable that is set but empty names no display.
        return value && *value;
    });
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, IVec2 size, bool fitToDisplay) {
    if (!HasDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string_view why = SDL_GetError();
        Log::Error("There is no display to open a window on{}{}", why.empty() ? "." : ": ", why);
        return nullptr;
    }
    if (SDL_Rect room; fitToDisplay && SDL_GetDisplayUsableBounds(0, &room) == 0) {
        // The height decides the scale, and multiplying before dividing keeps precision in whole
        // numbers. A 1080 by 1920 window in a room 1040 high gets a height of 992 and a width of
        // 1080 * 992 / 1920 = 558.
        const int height = std::min(size.y, room.h - kTitleBarHeight);
        size = {size.x * height / size.y, height};
    }
    // HasDisplay sees only that a variable is set, not that its display answers, so the driver
    // that SDL chose is checked as well.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        Log::Error("There is no display to open a window on: the one that is named does not answer.");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // The context is also null when the window is, so one test covers both. The error is logged
    // before the cleanup can replace it.
    if (!context) {
        Log::Error("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Applies to the current context, which creating it has just set.
    SDL_GL_SetSwapInterval(1);
    ++openWindows;
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<Window>(new Window(window, context));
}

bool Window::IsOpen() {
    return openWindows > 0;
}

Window::~Window() {
    --openWindows;
    // The context goes before its window, and the subsystem last; SDL counts its users, so other
    // windows keep it running.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IVec2 Window::pixelSize() const {
    IVec2 pixels;
    // On a high-density display this exceeds size(): at a scale of 2, 400 units are 800 pixels.
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    return pixels;
}

IVec2 Window::size() const {
    IVec2 units;
    SDL_GetWindowSize(window_, &units.x, &units.y);
    return units;
}

void Window::SetIcon(std::string_view file) {
    IVec2 size;
    // The 4 asks for RGBA whatever the file holds, which matches the pixel format and the row
    // length of 4 * size.x below.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                            static_cast<int>(file.size()), &size.x, &size.y, nullptr, 4);
    if (!pixels) return Log::Warning("The window's icon is not a picture.");
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, 4 * size.x, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, icon);
    // The surface only borrows the pixels, so they are freed after it. SDL keeps its own copy of
    // the icon.
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace gr
