/*
 * Starts an engine with a canvas and turns positions on that canvas into pointer events. Each
 * event goes through Feed, which also runs the frames that let the interface answer, so a tap is a
 * press and a lift in separate steps. It is an Object too, so that tests can pass themselves as
 * the owner of a listener.
 */
#pragma once

#include "engine/platform/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiPoints.h"
#include "support/EngineFixture.h"

namespace gr {

/// An engine with a root canvas, and fingers that are placed in canvas units from its centre.
class UiFixture : public EngineFixture, public Object {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = Scene::Spawn("Scene/Interface");
    }

    SceneObject& Add(std::string json) {
        SceneObject& object = Spawn(std::move(json), canvas.get());
        Frames();
        return object;
    }

    void Down(Vec2 at, int finger = 0) { Feed(&Input::PointerDown, at, finger); }
    void Move(Vec2 at, int finger = 0) { Feed(&Input::PointerMove, at, finger); }
    void Up(Vec2 at, int finger = 0) { Feed(&Input::PointerUp, at, finger); }
    void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }
    void Drag(Vec2 from, Vec2 to, int frames = 5) {
        Down(from);
        // Starts at 1 and ends at frames, so the last move lands exactly on the target before the
        // finger lifts.
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
        Up(to);
    }

    Ref<SceneObject> canvas;

private:
    void Feed(void (Input::*feed)(int, Vec2), Vec2 at, int finger) {
        const Vec2 point = UiWorldToScreen(Vec3(at, 0));
        (Input::Get().*feed)(finger, {point.x, Screen::Size().y - point.y});
        Frames();
    }
};

}  // namespace gr
