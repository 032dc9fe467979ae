#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace gr {

/// Fingers, the mouse and the back key. It is fed pixels from the top left, as windows count them, and reports screen
/// points, which count from the bottom left. What is fed in between two frames shows, in order, in the second of them.
class Input : public Service<Input> {
public:
    struct Change {
        /// Cancel ends a touch without it counting as a tap.
        enum class Kind { Down, Move, Up, Cancel };
        Kind kind;
        int pointer;
        Vec2 position;
    };

    /// The first finger to land on an untouched screen, until it lifts.
    struct Primary {
        Vec2 position;
        bool pressed = false;
        bool held = false;
        bool released = false;
    };

    // Fed by the window. `pointer` is any number that tells the fingers apart.
    void PointerDown(int pointer, Vec2 position);
    void PointerMove(int pointer, Vec2 position);
    void PointerUp(int pointer, Vec2 position);
    /// For when the app loses the screen with fingers still on it.
    void CancelPointers();
    /// A press and release of the back key.
    void Back() { backQueued_ = true; }

    void BeginFrame();

    /// The fingers that touched the screen during this frame.
    static int TouchCount() { return Get().touchCount_; }
    static const Primary& primary() { return Get().primary_; }
    static bool BackReleased() { return Get().back_; }
    static std::span<const Change> changes() { return Get().changes_; }

private:
    bool IsDown(int pointer) const;

    /// As fed, so ahead of the frame.
    std::vector<int> down_;
    std::vector<Change> queued_;
    std::vector<Change> changes_;
    Primary primary_;
    int primaryPointer_ = 0;
    int held_ = 0;
    int touchCount_ = 0;
    bool backQueued_ = false;
    bool back_ = false;
};

}  // namespace gr
