#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace gr {

/// A resizable window with an OpenGL ES 3.0 context, which Graphics draws into. Open it before the engine first draws
/// and close it after the engine has ended. Its events are read from SDL by whoever runs the loop.
class Window {
public:
    /// Null, with a log line, if there is no display or no OpenGL ES 3.0. A window that is to fit the display keeps its
    /// shape and shrinks as far as it must.
    static std::unique_ptr<Window> Open(const std::string& title, IVec2 size, bool fitToDisplay = false);
    static bool IsOpen();
    ~Window();

    /// What Screen should be resized to.
    IVec2 pixelSize() const;
    /// In the units of mouse events.
    IVec2 size() const;
    SDL_Window* handle() const { return window_; }

    /// From the bytes of a picture file. One that cannot be read is logged.
    void SetIcon(std::string_view file);

    /// Shows the frame that was drawn. It waits for the display where the driver can.
    void Swap();

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace gr
