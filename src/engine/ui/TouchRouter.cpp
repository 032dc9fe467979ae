/*
 * Follows each finger from press to release and tells the objects under it. Press fixes the
 * finger's two targets, the nearest object that handles presses and the nearest that handles
 * drags, and they may differ. Later changes find the finger by its pointer and go to those
 * targets, wherever the finger has moved.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/ui/UiSystem.h"

namespace gr {
namespace {

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    // Starts at the object itself; components that are not running do not count.
    for (; object; object = object->parent())
        for (const auto& component : object->components())
            if (component->running() && dynamic_cast<Handler*>(component.get())) return object;
    return nullptr;
}

template <class Handler>
void Tell(const Ref<SceneObject>& object, void (Handler::*message)(const Touch&), const Touch& touch) {
    if (!object) return;
    object->TellComponents([&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component)) (handler->*message)(touch);
    });
}

}  // namespace

SceneObject* TouchRouter::PressTarget(SceneObject* hit) {
    return NearestWith<PressHandler>(hit);
}

void TouchRouter::Route(const Input::Change& change) {
    using Kind = Input::Change::Kind;
    if (change.kind == Kind::Down) return Press(change);

    const auto finger =
        std::ranges::find(fingers_, change.pointer, [](const Finger& each) { return each.touch.pointer; });
    // Changes for a pointer with no recorded press are ignored.
    if (finger == fingers_.end()) return;
    // Lifting also moves first, so a drag reaches its last position before it ends.
    if (change.kind != Kind::Cancel) Move(*finger, change.position);
    if (change.kind == Kind::Move) return;
    Release(*finger, change.kind == Kind::Up);
    fingers_.erase(finger);
}

void TouchRouter::Press(const Input::Change& change) {
    SceneObject* hit = UiSystem::Get().HitTest(change.position);
    Finger finger{{change.pointer, change.position, change.position},
                  NearestWith<PressHandler>(hit),
                  NearestWith<DragHandler>(hit)};
    // An object already held by another finger gets no second drag, but can still be pressed.
    if (std::ranges::count(fingers_, finger.draggable, &Finger::draggable) > 0) finger.draggable = nullptr;
    fingers_.push_back(finger);
    Tell(finger.pressed, &PressHandler::OnPointerDown, finger.touch);
}

void TouchRouter::Move(Finger& finger, Vec2 position) {
    if (position == finger.touch.position) return;
    finger.touch.position = position;
    if (!finger.draggable) return;
    if (!finger.dragging) {
        // Measured from the press, not the last position: at 2 pixels to a unit, the drag starts
        // 20 pixels away.
        if (glm::distance(position, finger.touch.pressPosition) < kDragThreshold * UiSystem::Get().pixelsPerUnit())
            return;
        finger.dragging = true;
        // A drag of another object ends the press, and clearing it keeps Release from sending a
        // second OnPointerUp or a click. An object that handles both stays pressed and can still
        // be clicked.
        if (finger.pressed != finger.draggable)
            Tell(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, finger.touch);
        Tell(finger.draggable, &DragHandler::OnBeginDrag, finger.touch);
    }
    Tell(finger.draggable, &DragHandler::OnDrag, finger.touch);
}

void TouchRouter::Release(const Finger& finger, bool mayClick) {
    // Decided before OnPointerUp is sent, as a handler may change what lies under the finger.
    const bool clicks = mayClick && finger.pressed &&
                        PressTarget(UiSystem::Get().HitTest(finger.touch.position)) == finger.pressed.get();
    Tell(finger.pressed, &PressHandler::OnPointerUp, finger.touch);
    if (clicks) Tell(finger.pressed, &PressHandler::OnPointerClick, finger.touch);
    if (finger.dragging) Tell(finger.draggable, &DragHandler::OnEndDrag, finger.touch);
}

}  // namespace gr
