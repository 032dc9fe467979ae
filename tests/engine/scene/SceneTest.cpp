/*
 * Covers the life of scene objects: the order of component hooks, events, routines, delayed calls
 * and placement. Probes write each hook and call into one shared journal, and Take hands it over
 * and empties it, so each check sees what happened since the last. A probe's reaction runs from
 * inside those notes, which lets a test deactivate, destroy or unsubscribe things in the middle of
 * the engine's own loops.
 */
#include "support/EngineFixture.h"
#include "support/Probe.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public EngineFixture {
protected:
    Probe& NewProbe(std::string name, SceneObject* parent = nullptr) {
        return Scene::Create(std::move(name), parent).Add<Probe>();
    }
    // One frame lets starts and pending destruction happen, and their notes are dropped.
    void Settle() {
        Frames();
        Probe::Take();
    }
};

// It notes at once and then after each wait. The loop has no end of its own, so it stops when the
// routine is stopped from outside.
Routine Tick(Probe& probe, float seconds) {
    for (;;) {
        probe.Note("tick");
        co_await Seconds(seconds);
    }
}

TEST_F(SceneTest, ComponentsWakeOnceAndStartBeforeTheirFirstUpdate) {
    SceneObject& a = Spawn(R"({"name": "a", "active": false, "Probe": {"notesUpdates": true},
                               "children": [{"name": "b", "Probe": {}}]})");
    Frames();
    EXPECT_THAT(Probe::Take(), IsEmpty());
    // b is active itself, but an inactive parent keeps it asleep and hidden from Find.
    EXPECT_EQ(Scene::Find("b"), nullptr);
    EXPECT_EQ(Scene::Find<Probe>(), nullptr);

    a.SetActive(true);
    // The whole branch wakes before any part of it is enabled, so an enable hook can rely on woken
    // neighbours. Starts wait for the next frame.
    EXPECT_THAT(Probe::Take(), ElementsAre("a.wake", "b.wake", "a.enable", "b.enable"));
    Frames();
    EXPECT_THAT(Probe::Take(), ElementsAre("a.start", "b.start", "a.update"));

    a.SetActive(false);
    a.SetActive(true);
    Frames();
    EXPECT_THAT(Probe::Take(), ElementsAre("a.disable", "b.disable", "a.enable", "b.enable", "a.update"));
}

TEST_F(SceneTest, HooksMayDeactivateOrDestroyAnything) {
    Probe& a = NewProbe("a");
    Ref<Probe> b = NewProbe("b", &a.object());
    Probe& c = NewProbe("c");
    Settle();

    a.object().SetActive(false);
    a.reaction = [&](std::string_view hook) {
        if (hook == "enable") a.object().SetActive(false);
    };
    Probe::Take();
    a.object().SetActive(true);
    // b does not appear: a was switched off again before the enabling got to its child.
    EXPECT_THAT(Probe::Take(), ElementsAre("a.enable", "a.disable"));

    c.notesUpdates = true;
    c.reaction = [&](std::string_view hook) {
        if (hook == "update") {
            c.object().Destroy();
            // A second Destroy of the same object must do nothing, so the journal shows one
            // destroy for c.
            c.object().Destroy();
        }
        if (hook == "destroy") a.object().Destroy();
        // This still holds after a, the parent of b, has been told to go: the memory stays until
        // the hooks have returned.
        EXPECT_TRUE(b);
    };
    Frames();
    EXPECT_THAT(Probe::Take(), ElementsAre("c.update", "c.disable", "c.destroy", "a.destroy", "b.destroy"));
    EXPECT_EQ(Scene::Get().objectCount(), 0);

    // A new object may reuse the old slot, and the stale reference must not come to point at it.
    NewProbe("takes the freed slots");
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, EventsTolerateChangesFromInsideTheCall) {
    Event<> event;
    Probe &a = NewProbe("a"), &b = NewProbe("b"), &c = NewProbe("c"), &d = NewProbe("d");
    Settle();
    event.Add(&a, &Probe::Ping);
    event.Add(&a, &Probe::Ping);
    event.Add(&b, &Probe::Ping);
    c.ListenWhileEnabled(event, &Probe::Ping);
    // The changes happen during a's first ping. Its second entry and b are skipped at once, while
    // d, added during the call, waits for the next one.
    a.reaction = [&](std::string_view) {
        event.Remove(&a, &Probe::Ping);
        event.Remove(&b, &Probe::Ping);
        event.Add(&d, &Probe::Ping);
    };
    event();
    EXPECT_THAT(Probe::Take(), ElementsAre("a.ping", "c.ping"));
    event();
    EXPECT_THAT(Probe::Take(), ElementsAre("c.ping", "d.ping"));

    a.reaction = nullptr;
    c.SetEnabled(false);
    // Disabling ended what ListenWhileEnabled had added, and enabling does not bring it back. The
    // destroyed d is skipped without being removed.
    c.SetEnabled(true);
    d.object().Destroy();
    Settle();
    event();
    EXPECT_THAT(Probe::Take(), IsEmpty());
}

TEST_F(SceneTest, RoutinesRunAtOnceAndEndWithDeactivation) {
    Probe& a = NewProbe("a");
    Settle();
    // The routine runs up to its first wait inside this call. The next tick is due after 0.5
    // seconds, which is the 30th frame.
    const RoutineHandle handle = a.StartRoutine(Tick(a, 0.5f));
    EXPECT_EQ(Probe::Take().size(), 1);
    Frames(29);
    EXPECT_THAT(Probe::Take(), IsEmpty());
    Frames();
    EXPECT_EQ(Probe::Take().size(), 1);

    a.reaction = [&](std::string_view what) {
        // This ends the routine while its own body is running.
        if (what == "tick") a.object().SetActive(false);
    };
    Run(0.5f);
    EXPECT_FALSE(handle);
    // On an inactive object nothing starts: the handle is empty and no tick is noted. Activating
    // later does not revive the old routine either.
    EXPECT_FALSE(a.StartRoutine(Tick(a, 0)));
    a.reaction = nullptr;
    a.object().SetActive(true);
    Run(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.tick", "a.disable", "a.enable"));
}

TEST_F(SceneTest, ARoutineMayStopItselfByName) {
    Probe& a = NewProbe("a");
    const RoutineHandle other = a.StartRoutine("other", Tick(a, 100));
    Settle();
    // The stop comes during the first run, before StartRoutine has returned, so the name must
    // already be known by then. The routine called other is not affected.
    a.reaction = [&](std::string_view) { a.StopRoutine("mine"); };
    a.StartRoutine("mine", Tick(a, 0));
    Frames(3);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.tick"));
    EXPECT_TRUE(other);
}

TEST_F(SceneTest, DelayedCallsOutliveDeactivationButNotTheirOwner) {
    Probe &a = NewProbe("a"), &b = NewProbe("b");
    a.CallRepeating("Ping", 1, 1);
    b.CallAfter("Ping", 1);
    a.object().SetActive(false);
    // Destroying the owner drops its call, while the deactivated a still pings at 1 and 2 seconds.
    b.object().Destroy();
    Settle();
    Run(2);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.ping", "a.ping"));

    // Cancelling from inside the repeating call must also prevent its next round.
    a.reaction = [&](std::string_view) { a.CancelCalls("Ping"); };
    Run(3);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.ping"));
    EXPECT_FALSE(a.IsCallPending("Ping"));
}

TEST_F(SceneTest, ReparentingKeepsThePlacementAndSurvivesScaleZero) {
    SceneObject& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": 2})");
    SceneObject& child = Spawn(R"({"position": [1, 4, 3], "rotation": [20, 30, 40]})");
    child.SetParent(&parent);
    // The child is 2 units above the parent. Undoing the turn of 90 degrees and the scale of 2
    // makes that (1, 0, 0).
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.eulerAngles(), Vec3(20, 30, 40)), 1e-3f);
    EXPECT_EQ(child.localScale(), Vec3(0.5f));

    parent.SetLocalScale(Vec3(0));
    EXPECT_TRUE(child.collapsed());
    // Through a scale of zero no world position can be turned into a local one, so this move has
    // no effect and the reparenting keeps the local values. They count again once the scale is
    // back.
    child.SetPosition({5, 5, 5});
    child.SetParent(nullptr);
    child.SetParent(&parent);
    parent.SetLocalScale(Vec3(2));
    EXPECT_LT(glm::distance(child.position(), Vec3(1, 4, 3)), 1e-5f);
}

TEST_F(SceneTest, RectanglesFollowTheirParents) {
    SceneObject& outer = Spawn(R"({"rect": {"size": [200, 100]}, "children": [
        {"name": "bar", "rect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1], "position": [0, -10], "size": [-20, 30]},
         "children": [{"name": "end", "rect": {"anchor": [1, 0]}}]}]})");
    outer.rect()->SetSizeDelta({400, 300});
    // The outer rectangle now spans -200 to 200 and -150 to 150. The bar is as wide as it less 20,
    // its top 10 below the upper edge at 140, and 30 high.
    EXPECT_EQ(outer.FindChild("bar")->rect()->worldBounds(), (Rect{{-190, 110}, {190, 140}}));
    EXPECT_EQ(outer.FindChild("bar/end")->position(), Vec3(190, 110, 0));
}

TEST_F(SceneTest, ShutdownResetsDescribedStatics) {
    NewProbe("a");
    // The journal is a static that outlives the engine, so it has to be emptied by the restart
    // itself.
    Restart();
    EXPECT_THAT(Probe::journal, IsEmpty());
}

}  // namespace
}  // namespace gr
