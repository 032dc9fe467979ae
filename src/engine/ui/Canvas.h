#pragma once

#include "engine/ui/UiElement.h"

namespace gr {

class Camera;

/// The root of a tree of UI, or a branch of one that has a draw order of its own.
///
/// A root canvas is 576 x 1024 units, grown along one axis to the screen's shape, and it sizes its orthographic camera
/// to show exactly that. Keep it at the origin with scale one: a UI unit is then a world unit.
class Canvas : public UiElement {
public:
    static inline const Vec2 kReferenceSize{576, 1024};

    /// What makes an outermost canvas a root.
    Ref<Camera> camera;
    /// A branch draws, and takes touches, at `sortingOrder` when this is set, else with its parent. Root
    /// canvases lie over one another as wholes, by their `sortingOrder`.
    bool overrideSorting = false;
    int sortingOrder = 0;

    /// The outermost canvas on or above an object.
    static Canvas* RootOf(const SceneObject& object);
    /// The size in units of a root canvas on a screen of that many pixels.
    static Vec2 SizeFor(Vec2 screen);

    void Affect(UiState& state) const override;
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnParentChanged() override { OnEnable(); }
};

}  // namespace gr
