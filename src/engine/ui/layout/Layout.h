#pragma once

#include "engine/scene/SceneObject.h"

namespace gr {

/// Base of the components that place an object's children or size it to its content. They do so after the updates of
/// every frame, inner ones first.
class Layout : public Component {
public:
    /// Does it now, for code that needs the result.
    void Refresh();

protected:
    /// Moves a child so that the top left corner of its rectangle is at `corner`.
    static void PlaceChild(SceneObject& child, Vec2 corner);
    /// Shown and with a rectangle.
    static bool TakesPart(const SceneObject& child);
    static void SetLength(UiRect& rect, int axis, float length);

private:
    virtual void Arrange() = 0;
    void OnLateUpdate() override;
};

}  // namespace gr
