/*
 * Opens the reward panel and the ball box and reads what they show. The box is spawned from JSON
 * rather than opened as a panel, so its methods are called directly.
 */
#include "engine/platform/Device.h"
#include "framework/text/LanguageManager.h"
#include "play/rewards/GetBallPanel.h"
#include "shell/panels/UIPanelManager.h"
#include "support/SdkFixture.h"

namespace gr {
namespace {

using testing::Contains;

class RewardPanelsTest : public SdkFixture {
protected:
    // The panel and its text are the same child here, so hiding one hides the other.
    GetBallPanel& BallBox() {
        return *Spawn(R"({"GetBallPanel": {"obj_panel": "Box", "text_num": "Box"},
                          "children": [{"name": "Box", "rect": {}, "Text": {}}]})")
                    .Get<GetBallPanel>();
    }
};

TEST_F(RewardPanelsTest, ARewardNamesItsAmount) {
    UIPanelManager::instance().OpenPanel(PanelName::GetRewardPanel, {50});
    Run(0.5f);
    EXPECT_THAT(Texts(), Contains("You got 50 gold!"));
}

TEST_F(RewardPanelsTest, TheBallBoxTakesTheBackKeyOnlyWhileItShowsAndWarnsOnlyOffline) {
    GetBallPanel& box = BallBox();
    EXPECT_FALSE(box.OnBackBtn());
    box.OnClickedOpenPanel();
    EXPECT_TRUE(box.OnBackBtn());
    EXPECT_FALSE(box.obj_panel->active());

    // Online goes first, since a warning left from the offline round would otherwise be counted.
    for (const bool online : {true, false}) {
        Device::Facts().online = online;
        box.OnClickedPlayAD();
        Run(0.5f);
        EXPECT_EQ(std::ranges::count(Texts(), LanguageManager::GetText(1)), online ? 0 : 1);
    }
}

TEST_F(RewardPanelsTest, TheBallBoxCountsDownToTheNextBall) {
    GetBallPanel& box = BallBox();
    box.ballnum = 2;
    // With 300 seconds to a ball, 300 - 238 leaves 62, shown as 01:02. After 70 more the text
    // rests at 00:01 and the ball count has not changed.
    box.lastball = Clock::Calendar() - std::chrono::seconds(238);
    box.StartRoutine(box.UpdateBallTime());
    EXPECT_EQ(box.text_num->text, "2/3\n<size=10>01:02</size>");
    Run(70);
    EXPECT_EQ(box.text_num->text, "2/3\n<size=10>00:01</size>");
}

}  // namespace
}  // namespace gr
