/*
 * Plays small scripted levels to check the control that joins rings, guides, shots and pauses.
 * StillRing puts a ring described by text into a numbered place, with entries separated by commas
 * becoming its arcs, and the tests then act on the level and read the state of rings, layers or
 * physics.
 */
#include "play/NewCircleControl.h"

#include "data/tables/ConfigControl.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "menus/store/StorePanel.h"
#include "play/hud/NewGamePanel.h"
#include "play/rings/OneLevel.h"
#include "shell/settings/SettingPanel.h"
#include "support/PlayFixture.h"

namespace gr {
namespace {

using NewCircleControlTest = PlayFixture;

TEST_F(NewCircleControlTest, ABreakIsHeardFromTheSideOfItsArc) {
    // Gives one side per arc, in the order of allarc.
    const auto sides = [](const CircleItem& ring) {
        std::vector<SoundPos> heard;
        for (const Ref<ArcItem>& arc : ring.allarc) heard.push_back(arc->GetSoundPos());
        return heard;
    };
    EXPECT_THAT(sides(StillRing(5, "1,1")), testing::ElementsAre(SoundPos::Right, SoundPos::Left));
    CircleItem& whole = StillRing(5, "1");
    // A single arc goes all the way round and has no side of its own, so turning the ring must not
    // give it one.
    whole.object().SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(sides(whole), testing::ElementsAre(SoundPos::Nomal));
}

TEST_F(NewCircleControlTest, AGuideLiftsOnlyWhatItTalksAbout) {
    const CircleItem& ring = StillRing(2, "1,2,4,1:1,1:2");
    // Draws the ring as text, one sign per arc, with x for an arc on the guide layer. Guide 7
    // gives ".x...", which is the second arc, written as 2.
    const auto lifted = [&] {
        std::string marks;
        for (const Ref<ArcItem>& arc : ring.allarc) marks += arc->object().layer == LayerByName("guide") ? 'x' : '.';
        return marks;
    };
    const std::pair<int, const char*> cases[] = {{1, "....."}, {7, ".x..."},  {8, "....x"},
                                                 {9, "...x."}, {12, "xxxxx"}, {13, "..x.."}};
    for (const auto& [id, marks] : cases) {
        Level().Guide(id, true);
        EXPECT_EQ(lifted(), marks) << id;
        // Ending a guide has to put each arc back on another layer, or its mark would show up in
        // the next case.
        Level().Guide(id, false);
        EXPECT_EQ(lifted(), ".....") << id;
    }
}

TEST_F(NewCircleControlTest, AVeerAlsoReversesNestedRings) {
    const CircleData& nested = *ConfigControl::instance().SmallLevelConf().GetValueByIdx(0);
    LevelData veering;
    veering.IsVeer = true;
    Level().IniLevel(&nested, veering, 0);

    // The entry 3:id makes an arc that holds a level of its own; the ring checked here belongs to
    // that inner level.
    const CircleItem& inner = *StillRing(1, fmt::format("3:{}", nested.id)).object().GetInChildren<OneLevel>()->Ring(1);
    const float speed = inner.speed;
    // With a speed of 0 the last check would pass without any reversal, since 0 equals -0.
    ASSERT_NE(speed, 0);
    StillRing(5, "1");
    // The shot is aimed at the outer ring in place 5, yet the nested ring must turn the other way
    // at the same speed.
    Shoot();
    EXPECT_EQ(inner.speed, -speed);
}

TEST_F(NewCircleControlTest, APauseLastsUntilEveryPanelThatHoldsOneLetsGo) {
    Event<bool>& game = NewGamePanel::eventGamePause;
    Event<bool>& settings = SettingPanel::eventGamePause;
    Event<bool>& store = StorePanel::eventGamePause;
    // Each step raises one panel's pause, and is followed by whether the level is paused after it.
    const std::vector<std::tuple<Event<bool>*, bool, bool>> steps = {
        {&settings, true, true}, {&game, false, true},  {&store, true, true},    {&settings, false, true},
        {&store, false, false},  {&game, true, true},   {&settings, true, true}, {&settings, false, true},
        {&game, false, false},   {&store, false, false}};
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& [event, raised, paused] = steps[i];
        (*event)(raised);
        EXPECT_EQ(Level().IsPause(), paused) << "step " << i;
        // The physics have to stop and resume together with the level, so both are compared after
        // each step.
        EXPECT_EQ(Physics::Get().paused, paused) << "step " << i;
    }
}

}  // namespace
}  // namespace gr
