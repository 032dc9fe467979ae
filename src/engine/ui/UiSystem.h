#pragma once

#include <span>
#include <vector>

#include "engine/core/Service.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/draw/UiAtlas.h"

namespace gr {

class Renderer;

/// Knows the root canvases, keeps them fitted to the screen, and hands them the frame's touches. It walks their trees
/// only for a picture or a touch.
class UiSystem : public Service<UiSystem>, public Object {
public:
    struct Shown {
        /// One of the two is set.
        UiElement* element;
        Renderer* renderer;
        UiState state;
        /// Its place in the trees.
        size_t sequence;
    };

    UiSystem();

    /// The first step of a frame, after the input's own.
    void BeginFrame();

    /// In pixels.
    Vec2 screenSize() const;
    Vec2 canvasSize() const;
    float pixelsPerUnit() const { return screenSize().y / canvasSize().y; }

    UiAtlas& atlas() { return atlas_; }

    void SetRoot(Canvas& canvas, bool isRoot);

    /// The running elements and renderers of one root canvas, or of all, in drawing order. Good until the next call.
    std::span<const Shown> Walk(const Canvas* only = nullptr);
    /// What is left of a walk from the last element that hides the whole screen; empty if none does.
    std::span<const Shown> FromLastCover(std::span<const Shown> walk) const;
    /// The object that a touch at this pixel would land on, or null.
    SceneObject* HitTest(Vec2 screenPoint) { return HitTest(screenPoint, Walk()); }
    static SceneObject* HitTest(Vec2 screenPoint, std::span<const Shown> walk);

private:
    void FitCanvases();
    void FindCover(const Camera*& camera);
    void Visit(const SceneObject& object, UiState state);

    std::vector<Ref<Canvas>> roots_;
    std::vector<Shown> shown_;
    TouchRouter router_;
    UiAtlas atlas_;
};

}  // namespace gr
