#pragma once

#include <limits>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gr {

class Canvas;
class UiBatch;

/// What an object of the UI inherits from those above it.
struct UiState {
    /// Higher is drawn later; within one order, the tree's order holds.
    int order = 0;
    float alpha = 1;
    /// A factor on red, green and blue.
    float brightness = 1;
    bool takesTouches = true;
    /// Moves what is drawn, not what is touched: a point of the world's x-y plane goes to `point * zoom + shift`.
    float zoom = 1;
    Vec2 shift{0};
    /// In the world's x-y plane.
    Rect clip{Vec2(-std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::max())};

    void ZoomAbout(Vec2 worldPoint, float factor) {
        shift += worldPoint * (1 - factor) * zoom;
        zoom *= factor;
    }
};

/// A component that the UI meets when it walks a canvas, to draw it or to find what a touch lands on.
class UiElement : public Component {
public:
    /// Changes the state of its own object and all below it.
    virtual void Affect(UiState& /*state*/) const {}
    virtual void Draw(UiBatch& /*batch*/) {}
    /// The part of its local space in which it takes touches; it takes none where that is empty.
    virtual Rect TouchArea() const { return {}; }
    /// `point` is in the object's local space.
    bool TakesTouch(Vec2 point) const;
    /// The object's rectangle in its local space; empty if it has none.
    Rect bounds() const;
};

}  // namespace gr
