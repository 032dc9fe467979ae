#pragma once

#include "engine/core/Math.h"

namespace gr {

class SceneObject;

/// The rectangle of a UI object, in its own local space with y up and the pivot at the origin.
///
/// The anchors are fractions of the parent's rectangle. The size is the distance between the anchors plus the size
/// delta; the anchored position is the pivot's offset from its place between the anchors. The object's local position
/// and the anchored position are two views of one value, and every change takes effect at once.
class UiRect {
public:
    explicit UiRect(SceneObject& object) : object_(object) {}

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 size() const { return size_; }
    Vec2 anchoredPosition() const;

    /// In the object's local space.
    Rect bounds() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
    /// The smallest upright rectangle around it in the world's x-y plane.
    Rect worldBounds() const;

    // These keep the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    /// Sets the size delta that gives this size.
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta_ + size - size_); }

    void SetAnchoredPosition(Vec2 position);

private:
    friend class SceneObject;

    /// Follows a change of this rectangle or the parent's, and passes it on to the children.
    void Refit(bool keepAnchoredPosition = true);
    void CopyFrom(const UiRect& other);

    SceneObject& object_;
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_;
    Vec2 size_;
    /// Where the pivot is, in the parent's space, at anchored position zero.
    Vec2 origin_;
    /// The bounds that the children were last fitted to.
    Rect fitted_;
};

}  // namespace gr
