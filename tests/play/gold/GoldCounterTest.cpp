/*
 * Follows gold from the stored amount to the number on the gold bar. A gain is stored at once,
 * coins then fly to the bar, and the shown number catches up after them, so the tests compare the
 * text with the stored start at chosen moments. The last test earns its gold through a video
 * message instead.
 */
#include "data/ConstData.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Image.h"
#include "play/gold/GameGoldPanel.h"
#include "play/rewards/GetMorePanel.h"
#include "shell/CommonFunc.h"
#include "shell/feedback/GoldFlyPanel.h"
#include "shell/panels/UIPanelManager.h"
#include "support/SdkFixture.h"

namespace gr {
namespace {

class GoldCounterTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Panels().OpenPanel(PanelName::GameGoldPanel);
        // Gains are measured from here, so the tests do not depend on how much gold a new player
        // has.
        start = PlayerData::instance().GetPlayerGold();
    }

    static UIPanelManager& Panels() { return UIPanelManager::instance(); }
    static void Give(int gold) {
        PlayerData::instance().SetPlayerGold(gold, true);
        CommonFunc::ShowFlyGold(gold, Panels().PanelParent(), GameGoldPanel::GoldIconTrans, GameGoldPanel::GoldBarTrans,
                                GameGoldPanel::GoldText);
    }
    // Counts images under the coin panel; Search::All also takes in resting coins and the template
    // they are copied from.
    static size_t Coins(Search search) { return Shown("GoldFlyPanel")->GetAllInChildren<Image>(search).size(); }
    int ShownGain() const { return std::stoi(GameGoldPanel::GoldText->text) - start; }

    int start = 0;
};

TEST_F(GoldCounterTest, TheNumberWaitsForTheCoinsWhichAreReused) {
    for (const auto& [gold, coins] : {std::pair(100, 10u), {99, 5u}}) {
        const int before = ShownGain();
        Give(gold);
        // At 1.4 seconds the coins are still out and the number has not moved; at 2.9 both are
        // finished.
        Run(1.4f);
        EXPECT_EQ(Coins(Search::Active), coins);
        EXPECT_EQ(ShownGain(), before);
        Run(1.5f);
        EXPECT_EQ(Coins(Search::Active), 0u);
        EXPECT_EQ(ShownGain(), before + gold);
    }
    EXPECT_EQ(Coins(Search::All), 11u) << "ten and their template";
    EXPECT_EQ(GameGoldPanel::GoldBarTrans->localPosition(), Vec3(30, -47, 0));
    EXPECT_TRUE(GoldFlyPanel::canjump);
}

TEST_F(GoldCounterTest, EndsOnTheStoredGoldWhateverOverlaps) {
    Give(500);
    Run(0.2f);
    Give(20);  // a shorter count-up, which ends first
    Run(4);
    EXPECT_EQ(ShownGain(), 520);

    Give(500);
    Run(1.8f);
    // This change shows at once, 520 + 500 - 300 = 720, and the count-up still running must not
    // write over it.
    PlayerData::instance().SetPlayerGold(-300, false);
    EXPECT_EQ(ShownGain(), 720);
    Run(3);
    EXPECT_EQ(ShownGain(), 720);
}

TEST_F(GoldCounterTest, TheDoubleOfferPaysOnceAndOnlyForItsOwnVideo) {
    int closings = 0;
    GetMorePanel::eventCloseGetMore.Add(this, [&] { ++closings; });
    Panels().OpenPanel(PanelName::GetMorePanel, {"success", 40, "gold_getmore"});
    // A video with another id closes the offer without paying.
    Send("ad_over", R"({"ad_id":"failed"})");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(PlayerData::instance().GetPlayerGold(), start);

    // Opened without arguments, the panel still offers the 40 from before. The second message
    // finds the offer already used.
    Panels().OpenPanel(PanelName::GetMorePanel);
    for (int i = 0; i < 2; ++i) Send("ad_over", R"({"ad_id":"success"})");
    Run(3);
    EXPECT_EQ(closings, 2);
    // The gain is one share short of the full multiple, because the 40 itself is not paid here.
    EXPECT_EQ(ShownGain(), 40 * (ConstData::SUCCESS_DOUBLE() - 1));
}

}  // namespace
}  // namespace gr
