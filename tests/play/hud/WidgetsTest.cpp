/*
 * Exercises small pieces of the play screen: the sliding level title, the win and fail boxes and
 * the speed control. Each is built from a few lines of JSON in which "." points a field at its own
 * object, so no prefab is needed. The moving ones are sampled during and after their motion, the
 * others right after a call.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "play/hud/widgets/GameSuccessful.h"
#include "play/hud/widgets/GameTitle.h"
#include "play/hud/widgets/NewGameFail.h"
#include "play/hud/widgets/SetBallSpeed.h"
#include "stage/launcher/C3PlayerControl.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using WidgetsTest = EngineFixture;

TEST_F(WidgetsTest, ANewTitlePushesTheLastOut) {
    SceneObject& row = Spawn(R"({"GameTitle": {"obj_titleitem": "Item"}, "children": [
        {"name": "Item", "active": false, "rect": {}, "Text": {}, "GameTitleItem": {"text_name": "."}}]})");
    row.Get<GameTitle>()->ShowLevel("one");
    Run(0.3f);
    row.Get<GameTitle>()->ShowLevel("two");
    Run(0.3f);
    // In mid-slide the old title is left of the centre and the new one still right of it. The
    // template Item has a Text as well, but it is inactive and not among the two found.
    const std::vector<Text*> both = row.GetAllInChildren<Text>();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_LT(both[0]->object().localPosition().x, 0);
    EXPECT_GT(both[1]->object().localPosition().x, 0);

    Run(0.3f);
    const std::vector<Text*> left = row.GetAllInChildren<Text>();
    // The old title has been removed by now, not just moved out of sight.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->text, "two");
    EXPECT_EQ(left[0]->color.a, 1);
    EXPECT_EQ(left[0]->object().localPosition(), Vec3(0));
}

TEST_F(WidgetsTest, TheWinBoxStaysFlatForTwoSeconds) {
    SceneObject& box = Spawn(R"({"GameSuccessful": {}})");
    box.Get<GameSuccessful>()->Open(0.3f);
    // The samples at 1.95 and 2.35 seconds lie on either side of the wait. Only the height is
    // squashed, so x and z stay 1.
    Run(1.95f);
    EXPECT_EQ(box.localScale(), Vec3(1, 0, 1));
    Run(0.4f);
    EXPECT_EQ(box.localScale(), Vec3(1));
}

TEST_F(WidgetsTest, TheFailBoxOpensWithItsOfferAndChangesItsLook) {
    // The layout starts with Buy off and Continue on, the reverse of what is expected, so the box
    // itself has to switch them.
    auto& box = *Spawn(R"({"NewGameFail": {"animator_fail": ".", "objtip_buy": "Buy", "objtip_continue": "Continue"},
        "Animator": {"clips": {"states": {"newgamefail_idle": {}, "newgamefail_buy": {}}}},
        "children": [{"name": "Buy", "active": false}, {"name": "Continue"}]})")
                     .Get<NewGameFail>();
    EXPECT_TRUE(box.objtip_buy->active());
    EXPECT_FALSE(box.objtip_continue->active());
    box.UpdateBuyUI();
    EXPECT_EQ(box.animator_fail->state(), "newgamefail_buy");
    box.UpdateBaseUI();
    EXPECT_EQ(box.animator_fail->state(), "newgamefail_idle");
}

TEST_F(WidgetsTest, TheSpeedControlShowsWhatItSets) {
    auto& control = *Spawn(R"({"rect": {}, "Text": {}, "SetBallSpeed": {"text_speed": "."}})").Get<SetBallSpeed>();
    C3PlayerControl::instance().speed = 4.5f;
    // A speed changed from outside reaches the text when a frame runs, while Subtract updates the
    // text within the call.
    Frames();
    EXPECT_EQ(control.text_speed->text, "4.5");
    control.Subtract();
    EXPECT_EQ(control.text_speed->text, "3.5");
    EXPECT_EQ(C3PlayerControl::instance().speed, 3.5f);
}

}  // namespace
}  // namespace gr
