/*
 * Lays out a rectangle from its parent's bounds, its anchors, pivot and size delta. Changes to
 * these go through Refit, which works out origin and size, moves the object and then refits the
 * children. Moving the rectangle alone needs no refit, since the children are placed in its local
 * space.
 */
#include "engine/scene/UiRect.h"

#include "engine/scene/SceneObject.h"

namespace gr {

Vec2 UiRect::anchoredPosition() const {
    return Vec2(object_.localPosition()) - origin_;
}

Rect UiRect::worldBounds() const {
    const Mat4& toWorld = object_.localToWorld();
    const Vec2 center(toWorld * Vec4(bounds().center(), 0, 1));
    // Half the extent that both turned sides cover on each world axis: 100 by 40 turned by 90
    // degrees reaches 20 in x and 50 in y.
    const Vec2 reach = (glm::abs(Vec2(toWorld[0]) * size_.x) + glm::abs(Vec2(toWorld[1]) * size_.y)) * 0.5f;
    return {center - reach, center + reach};
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Refit();
}

void UiRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Refit();
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    sizeDelta_ = sizeDelta;
    Refit();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    object_.SetLocalPosition({origin_ + position, object_.localPosition().z});
}

void UiRect::Refit(bool keepAnchoredPosition) {
    const SceneObject* parent = object_.parent();
    const Rect outer = parent && parent->rect() ? parent->rect()->bounds() : Rect();
    // Read before origin_ changes, since it is derived from it.
    const Vec2 position = anchoredPosition();
    const Vec2 oldSize = size_;

    // In a centred parent of 1000 by 2000, the anchor (0.5, 0) puts the origin at (0, -1000); an
    // anchored position of (0, 240) then becomes the local position (0, -760).
    origin_ = outer.min + outer.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
    size_ = outer.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    if (keepAnchoredPosition) SetAnchoredPosition(position);

    // The children depend on these bounds alone, so equal bounds end the recursion. A new pivot
    // moves the bounds and refits the children, but without a new size OnResized is not called.
    if (bounds() == fitted_) return;
    fitted_ = bounds();
    for (size_t i = 0; i < object_.children().size(); ++i)
        if (UiRect* child = object_.children()[i]->rect()) child->Refit();
    if (size_ != oldSize) object_.TellComponents([](Component& component) { component.OnResized(); });
}

void UiRect::CopyFrom(const UiRect& other) {
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    pivot_ = other.pivot_;
    sizeDelta_ = other.sizeDelta_;
    size_ = other.size_;
    origin_ = other.origin_;
    fitted_ = other.fitted_;
}

}  // namespace gr
