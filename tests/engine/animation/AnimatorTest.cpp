/*
 * Runs clips written as JSON on an object with a child and a Probe, which notes the events it
 * receives. Animated spawns the pair, starts it and clears the notes, so a test sees only what its
 * own frames cause.
 */
#include "engine/animation/Animator.h"

#include "support/EngineFixture.h"
#include "support/Probe.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public EngineFixture {
protected:
    Animator& Animated(std::string_view clips) {
        SceneObject& root = Spawn(fmt::format(R"({{"name": "a", "Probe": {{}}, "Animator": {{"clips": {}}},
                                                   "children": [{{"name": "b"}}]}})",
                                              clips));
        Scene::Get().RunStarts();
        Probe::Take();
        return *root.Get<Animator>();
    }
};

TEST_F(AnimatorTest, BlendsAndStepsPropertiesAndRestartsOnActivation) {
    Animator& animator = Animated(R"({"start": "in", "states": {"in": {"tracks": {
        "b:position.y": [[0, 0], [1, 8, "InQuad"]], "b:active": [[0, false], [0.25, true]],
        "Probe.color": [[0, "#000000"], [1, "#FFFFFF"]], "Probe.number": [[0, 1], [0.75, 2]]}}}})");
    SceneObject& b = *animator.object().FindChild("b");
    const Probe& probe = *animator.object().Get<Probe>();
    EXPECT_FALSE(b.active());

    // The track drives y alone, so this x must survive.
    b.SetLocalPosition({3, 0, 0});
    animator.speed = 2;
    Run(0.25f);
    EXPECT_TRUE(b.active());
    // At double speed 0.25 s reaches 0.5 in the clip, where InQuad gives 8 x 0.25 = 2. The number
    // does not blend and waits for its key at 0.75.
    EXPECT_LT(glm::distance(b.localPosition(), Vec3(3, 2, 0)), 1e-4f);
    EXPECT_NEAR(probe.color.g, 0.5f, 1e-4);
    EXPECT_EQ(probe.number, 1);
    Run(1);
    EXPECT_EQ(probe.number, 2);

    animator.object().SetActive(false);
    animator.object().SetActive(true);
    // Activation applies the first keys at once, before any frame runs.
    EXPECT_EQ(b.localPosition().y, 0);
    EXPECT_EQ(probe.number, 1);
}

TEST_F(AnimatorTest, EventsFireOnceAndInOrderWithinOneLongFrame) {
    Animator& animator = Animated(R"({"states": {
        "in": {"events": [[0.03, "Note", "3"], [0, "Note", "skipped"], [0.02, "Probe.Note", "2"]], "next": "idle"},
        "idle": {"loop": true, "length": 0.04, "events": [[0.01, "Note", "idle"]]}}})");
    // Starts halfway through the 0.03 s clip, past the event at 0. The step of 0.1 s leaves 0.085
    // s for idle, whose event falls at 0.01 and 0.05.
    animator.Play("in", 0.5f);
    engine->Step(0.1);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.2", "a.3", "a.idle", "a.idle"));
}

TEST_F(AnimatorTest, AnEventMayEndItsOwnClip) {
    Animator& animator = Animated(R"({"start": "in", "states": {"in": {"events": [[0, "Ping"], [0, "Ping"]]}}})");
    // Both events are due at the same moment, but the first disables the animator, so the second
    // must not fire.
    animator.object().Get<Probe>()->reaction = [&](std::string_view) { animator.SetEnabled(false); };
    Frames(2);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.ping"));
}

TEST_F(AnimatorTest, ValidationNamesWhatIsMissing) {
    Animated(R"({"states": {"in": {"tracks": {"c:scale": [[0, 1]]}, "events": [[0, "Gone"]]}}})").Validate();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("c:scale"), HasSubstr("Gone")));
}

}  // namespace
}  // namespace gr
