#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

// What is on the screen, for tests and tools. Rectangles and points are pixels from the top left.
namespace gr {

struct ShownControl {
    Ref<SceneObject> object;
    /// "Class.Method" of each.
    std::vector<std::string> handlers;
    Rect rect;
    /// Whether it is usable and a touch at `touchPoint` would get to it now.
    bool reachable = false;
    /// Its centre, or another point of it where the centre is covered.
    Vec2 touchPoint;
};

struct ShownText {
    Ref<SceneObject> object;
    /// Without tags.
    std::string text;
    /// Around its lines.
    Rect rect;
    bool overflows = false;
    std::string missingGlyphs;
};

/// A point of a picture that a reachable control draws, or of a narrow gap between two of its pictures, at which a
/// touch would not get to that control; or a point far from all it draws at which a touch gets to it.
struct DeadSpot {
    Ref<SceneObject> control;
    /// The picture, or for a far point the element that takes the touch.
    Ref<SceneObject> part;
    /// For a point between two pictures, the other one.
    Ref<SceneObject> partner;
    Vec2 point;
    /// The control that the touch gets to instead; null when none does. For a far point, the control itself.
    Ref<SceneObject> taker;
    /// For a far point, the canvas units to the nearest picture of the control; otherwise 0.
    float distance = 0;
};

/// Both are in drawing order, and leave out what is faded out, masked or off the screen.
std::vector<ShownControl> ShownControls();
std::vector<ShownText> ShownTexts();
/// Over every image and text within a reachable control, where it is drawn at least half opaque (by its colour, its
/// sprite's own pixels and the fading of the groups above it), one point in each part that is more than a few canvas
/// units from any place that takes the control's press; and over every gap of a few units between two such pictures of
/// one control, one point in each gap where a touch misses it. A touch there that another control takes is a fault
/// however near the control's own. And over every element that takes a reachable control's touches, the farthest
/// point that the control takes more than 30 canvas units from all it draws, if there is one.
std::vector<DeadSpot> DeadSpots();

}  // namespace gr
