/*
 * Drives the demo SDK through RedpacketSDKManager and checks its offers, payouts and daily bonus.
 * The DemoBridge goes into config in the fixture's constructor, which runs before SetUp. Answers
 * come some time after a request, so Beans runs half a second before it reads the balance. Boot
 * and a shifted calendar let a test cross a restart or a day without waiting.
 */
#include "data/player/PlayerData.h"
#include "engine/core/Clock.h"
#include "monetization/ads/GameADManager.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "standins/DemoBridge.h"
#include "standins/sdk/DemoZqBusiSdk.h"
#include "support/SdkFixture.h"

namespace gr {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DemoSdkTest : public SdkFixture {
protected:
    DemoSdkTest() { config.java = std::make_shared<DemoBridge>(); }

    static RedpacketSDKManager& Sdk() { return RedpacketSDKManager::Instance(); }
    /// The balance as the game knows it, once the answers have come.
    int Beans() {
        Run(0.5f);
        return PlayerData::instance().Beans;
    }
};

TEST_F(DemoSdkTest, MakesNoUnaskedOfferDuringTheFirstLevelAndFewAfterIt) {
    const auto offers = [](int source) {
        int count = 0;
        for (int i = 0; i < 100; ++i) count += Sdk().getRedPacketRewardConfig(source).has_value();
        return count;
    };
    for (const int source : {2, 4, 6}) EXPECT_EQ(offers(source), 0);
    // The reported level has to survive the Boot for offers to begin.
    Sdk().reportLevel(3);
    Boot();
    for (const int source : {2, 4, 6}) EXPECT_THAT(offers(source), testing::AllOf(testing::Gt(0), testing::Lt(20)));
}

TEST_F(DemoSdkTest, PaysAnOfferOnceAndOnlyInTheWayItAllows) {
    const RedPacketReward airdrop = Sdk().getRedPacketRewardConfig(3).value();
    const RedPacketReward lucky = Sdk().getRedPacketRewardConfig(8).value();
    // Four claims bring one payment: the repeat, the offer claimed without its video and the
    // made-up id add nothing.
    for (const std::string& id : {airdrop.configId, airdrop.configId, lucky.configId, std::string("made up")})
        Sdk().getRedPacketReward(id, false);
    EXPECT_EQ(Beans(), airdrop.value);

    // A cancelled video pays nothing and does not use up the offer, so the same id can still be
    // claimed below.
    Sdk().getRedPacketReward(lucky.configId, true);
    Run(2);
    Click("DemoVideo/Card/Cancel");
    Run(3);
    EXPECT_EQ(Beans(), airdrop.value);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("返回值：ad_error")));

    // The second claim comes while the first is under way. It is answered with ad_cd, and the
    // value is paid once.
    Sdk().getRedPacketReward(lucky.configId, true);
    Sdk().getRedPacketReward(lucky.configId, true);
    Run(3);
    EXPECT_EQ(Beans(), airdrop.value + lucky.videovalue);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("返回值：ad_cd")));
    EXPECT_FALSE(Sdk().getRedPacketRewardConfig(8)) << "the lucky button rests";
}

TEST_F(DemoSdkTest, RefusesPayoutsLikeAServerAndRemembersThemAcrossRestarts) {
    const auto withdraw = [this](int gear) {
        Sdk().withdraw(gear);
        return Beans();
    };
    DemoZqBusiSdk::instance().AddBeans(7000);
    EXPECT_EQ(withdraw(1), 7000) << "not bound";
    EXPECT_TRUE(PlayerData::instance().RedpackedPointState);
    Sdk().wxBind();
    EXPECT_EQ(withdraw(3), 7000) << "too few beans";
    EXPECT_EQ(withdraw(99), 7000);
    // Gear 1 costs 3000, and the refused requests before it have taken nothing.
    EXPECT_EQ(withdraw(1), 4000);

    Boot();
    // The used gear is remembered across the Boot. A new calendar day frees it again, and 4000 -
    // 3000 leaves 1000.
    EXPECT_EQ(withdraw(1), 4000) << "spent for today";
    EXPECT_EQ(Sdk().getNewWithdrawConfig()->withdrawConfigs[0].daysUp, 1);
    Clock::Get().SetCalendar(Clock::Calendar() + std::chrono::days(1));
    EXPECT_EQ(withdraw(1), 1000);

    for (const int tier : {2, 1, 1}) Sdk().diamondExchange(tier);
    EXPECT_EQ(Beans(), 0);
}

TEST_F(DemoSdkTest, GivesTheDailyBonusOnceADay) {
    for (int i = 0; i < 2; ++i) DemoZqBusiSdk::instance().ClaimBonus();
    EXPECT_EQ(Beans(), 500);
    EXPECT_FALSE(Sdk().isBonusShow());
    Clock::Get().SetCalendar(Clock::Calendar() + std::chrono::days(1));
    EXPECT_TRUE(Sdk().isBonusShow());
}

}  // namespace
}  // namespace gr
