/*
 * Puts the packaged stage straight into play and gives tests the two things they combine: a ring
 * built from given arcs and a shot followed to its end. SetUp clears the level's rings before the
 * launcher is filled and play begins.
 */
#pragma once

#include "play/NewCircleControl.h"
#include "play/rings/CircleItem.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/launcher/C3PlayerControl.h"
#include "support/EngineFixture.h"

namespace gr {

/// The packaged stage in play, with no panel, no centre and no ring.
class PlayFixture : public EngineFixture {
protected:
    void SetUp() override {
        Restart();
        for (const char* piece : {"Scene/Interface", "Scene/Pools", "Scene/Stage"}) Scene::Spawn(piece);
        Frames();
        C3CameraControl::instance().EditorMoveGame();
        Level().ClearCircle();
        Launcher().object().SetLocalPosition(Launcher().player_in);
        Launcher().InitData(C3PlayerControl::SelectedSkin(), 1000);
        Level().SetGamePlay(true);
    }

    static NewCircleControl& Level() { return NewCircleControl::instance(); }
    static C3PlayerControl& Launcher() { return C3PlayerControl::instance(); }

    static CircleItem& StillRing(int number, std::string_view arcs) {
        CircleItem& ring = *Level().Ring(number);
        ring.ResetData();
        // The ring stays inactive while it is rebuilt and is shown once its new arcs are open.
        ring.object().SetActive(false);
        ring.CreateNewLevel(number, OneCircleData(0, 1, arcs, 0, 0, 0, 0));
        ring.DoOpen();
        ring.object().SetActive(true);
        return ring;
    }

    /// Fires, waits until the ball is back, and tells whether it met glass.
    bool Shoot() {
        // Noted before firing, since the front of FireBalls may be another ball afterwards.
        const Ref<C3Ball> ball = Launcher().FireBalls.front();
        Launcher().FireBall();
        // The wait is bounded at 600 frames, or 10 s, so a lost ball fails the test instead of
        // hanging it.
        for (int frame = 0; frame < 600 && !Launcher().usedballs.empty(); ++frame) Frames();
        EXPECT_TRUE(Launcher().usedballs.empty()) << "nothing ended the ball";
        return ball->IsCollision();
    }
};

}  // namespace gr
