#pragma once

namespace gr {

class Engine;
class Window;

/// Runs the engine in the window until the player closes it: feeds it input, steps and draws it at the device's target
/// frame rate, and sleeps while the window cannot be seen.
void RunInWindow(Engine& engine, Window& window);

}  // namespace gr
