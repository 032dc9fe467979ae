/*
 * Plays the red packet flow against a scripted SDK: an entry asks for an offer, a popup shows it,
 * a button claims it, and a later message pays or refuses it. The tests answer requests through
 * the fixture, send messages as the SDK would, and then compare the recorded calls with what is on
 * screen. Offers are told apart by their configId, so many tests also send an answer for another
 * offer and expect it to be passed over.
 */
#include "data/player/PlayerData.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/time/Scheduler.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/sdk/SdkParams.h"
#include "monetization/views/RedpacketADUI.h"
#include "shell/views/UIManager.h"
#include "support/SdkFixture.h"

namespace gr {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// TakeCalls hands over the calls recorded so far and starts afresh, so a test calls it to drop
// what came before the step it checks.
class RedpacketViewsTest : public SdkFixture {
protected:
    // The answer stays in force until it is replaced, so several requests can receive the same
    // offer. 10 is the plain amount, 15 the amount with a video, and 1.5 the factor on the video
    // button.
    void Offer(std::string configId, int sourceId, int type = ERedpacketADUIType::Both) {
        sdk->Answer("getRedPacketRewardConfig",
                    ToJsonText(RedPacketReward{std::move(configId), 10, 15, sourceId, type, 0, false, 1.5}));
    }
    // Code 0 pays the offer and another code refuses it; "said" is the text a refusal puts on
    // screen.
    void Pay(std::string_view configId, int code = 0) {
        Send("redpacket_got", fmt::format(R"({{"code":{},"msg":"said","configId":"{}"}})", code, configId));
    }
    void SetBeans(int beans) { Send("beans_add_sync", fmt::format(R"({{"userAmount":{}}})", beans)); }
    // The answer has to be set before the start, because the entries take their waits and their
    // state from the SDK then.
    void BootWith(const char* method, const Json& answer) {
        sdk->Answer(method, answer);
        Boot();
    }

    static bool PopupShows() { return UIManager::Instance()->IsOpening(RedpacketADUI::NAME); }
    static std::string Counter() { return TextAt("Beans/Label"); }
};

TEST_F(RedpacketViewsTest, AFreeClaimIsReportedInOrderAndCountsUpAfterTheFlight) {
    Offer("a", 8);
    Click("Lucky");
    EXPECT_EQ(TextAt("MultiVideoGet/Label"), "1.5倍领取");
    Click("NormalGet2");
    SetBeans(1000);
    // The new balance is already known, but the counter is held back while the claim is open, so
    // that it can rise when the packet lands.
    EXPECT_EQ(Counter(), "0");
    Pay("other");
    EXPECT_TRUE(PopupShows());
    Pay("a");
    // The whole sequence is compared, so moving a report, for example sending PopFree ahead of the
    // claim, fails here.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("getRedPacketRewardConfig[8]", R"(onEvent["PopOpen","{\"source\":\"8\"}"])",
                            R"(onRedPacketOpen["a"])", "onGameWindowShow[101,0]", R"(getRedPacketReward["a",false])",
                            R"(onEvent["PopFree","{\"source\":\"8\"}"])", R"(onRedPacketClosed["a"])",
                            R"(onEvent["PopClose","{\"source\":\"8\"}"])", "onGameWindowClose[101,0]"));
    Run(0.6f);
    EXPECT_EQ(Counter(), "0");
    // At 0.6 seconds the packet is still in flight; at 0.9 the counter is on its way to 1000.
    Run(0.3f);
    EXPECT_THAT(std::stoi(Counter()), testing::AllOf(testing::Gt(0), testing::Lt(1000)));
    // A balance that arrives during the count becomes the new goal, and the counter ends exactly
    // on it.
    SetBeans(1234);
    Run(0.5f);
    EXPECT_EQ(Counter(), "1234");
}

TEST_F(RedpacketViewsTest, TheOffersTypeChoosesTheButtonsAndTheAmount) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {2, "Normal", "10"}, {3, "Both", "10"}, {1, "Video", "15"}, {9, "", "15"}};
    for (const auto& [type, layout, amount] : cases) {
        Offer("a", 8, type);
        Click("Lucky");
        EXPECT_EQ(TextAt("Letter/Amount"), amount);
        // The three button groups stay in the scene and differ in whether they take touches. Type
        // 9 matches none of them, so no group may react.
        for (const char* group : {"Video", "Normal", "Both"})
            EXPECT_EQ(Shown(group)->Get<CanvasGroup>()->takesTouches, group == layout);
    }
}

TEST_F(RedpacketViewsTest, ARefusedOrAbandonedClaimPaysNothingAndFreesTheCounter) {
    Offer("a", 3);
    Click("Lucky");
    Click("MultiVideoGet");
    SetBeans(5);
    TakeCalls();
    // A refusal shows its message and keeps the popup open for another try. It also lets go of the
    // held counter, which goes to 5 without a flight.
    Pay("a", 1);
    EXPECT_THAT(Texts(), Contains("said"));
    EXPECT_TRUE(PopupShows());
    EXPECT_FALSE(Shown("FlyingPacket"));
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(Counter(), "5");

    Click("MultiVideoGet");
    SetBeans(6);
    // Closing the popup with a claim still open must release the counter too, or it would stay at
    // 5.
    Click("RedpacketADUI/Card/Close");
    EXPECT_EQ(Counter(), "6");
}

TEST_F(RedpacketViewsTest, AClaimHoldsTheClaimButtonsUntilItsOwnAnswerOrForAFewSeconds) {
    // Returns the claims sent since the last call and empties the record. The bracket in the
    // prefix keeps out getRedPacketRewardConfig, which starts with the same letters.
    const auto claims = [&] {
        std::vector<std::string> sent;
        for (const std::string& call : TakeCalls())
            if (call.starts_with("getRedPacketReward[")) sent.push_back(call);
        return sent;
    };
    Offer("a", 8);
    Click("Lucky");
    // The first click holds both claim buttons, so neither the second click nor the video button
    // may send a further claim.
    Click("NormalGet2");
    Click("NormalGet2");
    Click("MultiVideoGet");
    EXPECT_THAT(claims(), ElementsAre(R"(getRedPacketReward["a",false])"));
    EXPECT_FALSE(Shown("MultiVideoGet")->Get<Button>()->Usable());
    // An answer for a different offer must not release the buttons.
    Pay("other");
    Click("NormalGet2");
    EXPECT_THAT(claims(), IsEmpty());

    Pay("a", 1);
    Click("MultiVideoGet");
    EXPECT_THAT(claims(), ElementsAre(R"(getRedPacketReward["a",true])"));
    // Without an answer the hold ends by itself after kSdkAnswerSeconds; the extra 0.1 steps just
    // past that limit.
    Run(kSdkAnswerSeconds + 0.1f);
    Click("MultiVideoGet");
    EXPECT_THAT(claims(), ElementsAre(R"(getRedPacketReward["a",true])"));

    // The last claim for "a" is still unanswered here, and a newly opened offer must start with
    // free buttons all the same.
    Offer("b", 8);
    Click("Lucky");
    Click("NormalGet2");
    EXPECT_THAT(claims(), ElementsAre(R"(getRedPacketReward["b",false])"));
}

TEST_F(RedpacketViewsTest, ASecondOfferReplacesTheFirstAndAVideoIsReportedOnce) {
    Offer("a", 2);
    SdkParams::instance().ShowSettlementRedPacket();
    Offer("b", 4);
    // The second offer comes while the first popup is open, so "a" has to be reported closed as
    // well as "b" opened.
    EXPECT_TRUE(SdkParams::instance().ShowRandomRedPacket());
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({R"(onRedPacketClosed["a"])", R"(onRedPacketOpen["b"])"}));
    Click("MultiVideoGet");
    Pay("b");
    // The same payment arrives twice, but the reward of the video may be reported once.
    Pay("b");
    const std::vector<std::string> calls = TakeCalls();
    EXPECT_THAT(calls,
                Contains(R"(adEvent["RewardReceived","RewardedVideo","hongbao","redpacket_baoxiang"])").Times(1));
    EXPECT_EQ(calls.back(), R"(designEvent["AD:Success",1])");
}

TEST_F(RedpacketViewsTest, TheRedBallHoldsItsOfferUntilItHitsOrIsWithdrawn) {
    SdkParams& params = SdkParams::instance();
    Offer("a", 6);
    EXPECT_TRUE(params.CheckRedPacketRedBallReward());
    // A second check that gets no offer must also drop the one already held, or the ball would
    // show "a" after it was withdrawn.
    sdk->Answer("getRedPacketRewardConfig", "null");
    EXPECT_FALSE(params.CheckRedPacketRedBallReward());
    params.ShowRedPacketBallReward();
    EXPECT_FALSE(PopupShows());

    Offer("b", 6);
    params.CheckRedPacketRedBallReward();
    params.ShowRedPacketBallReward();
    EXPECT_TRUE(PopupShows());
    // Showing the offer uses it up, so the ball no longer counts as carrying one.
    EXPECT_FALSE(params.IsRedPacketBall());
}

TEST_F(RedpacketViewsTest, TheAirdropShowsForTwentySecondsOrUntilItsOwnOfferIsPaid) {
    BootWith("getAirdropRewardCD", 5);
    // The times add up to 4.5, 5.5, 24.5, 25.5 and 30.5 seconds: shown at 5, gone twenty seconds
    // later at 25, and back after another wait of 5.
    for (const auto& [seconds, shows] : {std::pair(4.5f, false), {1, true}, {19, true}, {1, false}, {5, true}}) {
        Run(seconds);
        EXPECT_EQ(Shown("Airdrop/Item") != nullptr, shows);
    }
    Offer("a", 3);
    // The payment for "other" leaves the airdrop up, so it can be tapped again; the one for "a"
    // takes it away within half a second.
    for (const char* paid : {"other", "a"}) {
        Click("Airdrop/Item");
        Pay(paid);
        Run(0.5f);
    }
    EXPECT_FALSE(Shown("Airdrop/Item"));
}

TEST_F(RedpacketViewsTest, OnlyAShownAirdropTakesATapOrShrinksAway) {
    BootWith("getAirdropRewardCD", 5);
    Run(5.5f);
    Offer("a", 3);
    Click("Airdrop/Item");
    Click("NormalGet2");
    Pay("a");
    // It shrinks away under the finger, and its offer is spent.
    ASSERT_TRUE(Shown("Airdrop/Item"));
    Offer("b", 3);
    TakeCalls();
    // The item is still visible while it shrinks, so the tap has to be refused by state and not by
    // visibility. Even a request for an offer would be wrong.
    Click("Airdrop/Item");
    EXPECT_FALSE(PopupShows());
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Run(0.5f);
    ASSERT_FALSE(Shown("Airdrop/Item"));

    // Shown again, opened and closed; its time runs out, and the payment comes long after.
    Run(5);
    Click("Airdrop/Item");
    Click("RedpacketADUI/Card/Close");
    // 21 seconds is longer than the twenty it shows and shorter than those plus the next wait of
    // 5, so the airdrop is hidden when the payment comes.
    Run(21);
    ASSERT_FALSE(Shown("Airdrop/Item"));
    Pay("b");
    // Checked frame by frame, because a shrink started on a hidden item could make it flash up for
    // a moment.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(Shown("Airdrop/Item")) << "frame " << frame;
        Frames();
    }
}

TEST_F(RedpacketViewsTest, TheCountdownRefusesUntilItEndsAndRestartsWhenPaid) {
    BootWith("getCDRewardCD", 65);
    EXPECT_EQ(TextAt("LimitTime/Item/Caption"), "1:05");
    // Six whole seconds of the 65 are gone, which leaves 59. The half second keeps the check away
    // from the moment the caption changes.
    Run(6.5f);
    EXPECT_EQ(TextAt("LimitTime/Item/Caption"), "0:59");
    Click("LimitTime/Item");
    EXPECT_THAT(Texts(), Contains("倒计时结束可领取"));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // 66.5 seconds in total, past the wait of 65, so the caption now says that the packet can be
    // claimed.
    Run(60);
    EXPECT_EQ(TextAt("LimitTime/Item/Caption"), "待领取");
    Offer("a", 7);
    Click("LimitTime/Item");
    Pay("a");
    EXPECT_EQ(TextAt("LimitTime/Item/Caption"), "1:05");
}

TEST_F(RedpacketViewsTest, BubblesAskUntilTheyGetAnOfferAndRestWhileEverySlotIsFull) {
    BootWith("getAirFloatRewardCD", 2);
    Run(4.5f);
    // Without an offer a bubble slot does not give up after its wait of 2 seconds but asks again.
    EXPECT_THAT(TakeCalls(), Contains("getRedPacketRewardConfig[5]").Times(3));
    Offer("a", 5, ERedpacketADUIType::NoVideo);
    Run(10);
    ASSERT_TRUE(Shown("Bubble3/Item"));
    TakeCalls();
    // With the three slots full there is nowhere to put an offer, so ten more seconds must pass
    // without a request.
    Run(10);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // All three hold the same offer, and all are spent with it; an answer for another, paid or refused, leaves them.
    Click("Bubble2/Item");
    for (const int code : {0, 1}) {
        Pay("other", code);
        EXPECT_TRUE(Shown("Bubble1/Item") && Shown("Bubble2/Item") && Shown("Bubble3/Item")) << code;
    }
    Pay("a");
    EXPECT_FALSE(Shown("Bubble1/Item") || Shown("Bubble2/Item") || Shown("Bubble3/Item"));
    // The spent slots go through their wait again, and the first is filled within 4 seconds.
    Run(4);
    EXPECT_TRUE(Shown("Bubble1/Item"));
}

// A refused offer is spent all the same: the entry starts again, with no flight and no beans.
TEST_F(RedpacketViewsTest, AnEntryHearsOfItsPaymentOrRefusalAfterItsPopupWasClosed) {
    for (const int code : {0, 1}) {
        SCOPED_TRACE(code);
        for (const char* cooldown : {"getAirdropRewardCD", "getCDRewardCD", "getAirFloatRewardCD"})
            sdk->Answer(cooldown, 1);
        BootWith("getRedPacketRewardConfig", "null");
        Offer("bubble", 5, ERedpacketADUIType::NoVideo);
        Run(2.5f);
        // The offer is withdrawn once the first bubble holds it, so the second slot stays empty
        // and a single bubble carries the id.
        sdk->Answer("getRedPacketRewardConfig", "null");
        Run(2);
        ASSERT_TRUE(Shown("Bubble1/Item"));
        ASSERT_FALSE(Shown("Bubble2/Item"));
        EXPECT_EQ(TextAt("LimitTime/Item/Caption"), "待领取");
        ASSERT_TRUE(Shown("Airdrop/Item"));

        Click("Bubble1/Item");
        Click("NormalGet");
        Click("RedpacketADUI/Card/Close");
        Offer("countdown", 7);
        Click("LimitTime/Item");
        Click("RedpacketADUI/Card/Close");
        // The airdrop's first offer is claimed, then a second one shows when the answer comes.
        Offer("airdrop", 3);
        Click("Airdrop/Item");
        Click("RedpacketADUI/Card/Close");
        Offer("airdrop again", 3);
        Click("Airdrop/Item");

        // The waits become long before the answers arrive, so an entry that starts again stays
        // hidden for the rest of the test and the caption begins near 1:40.
        for (const char* cooldown : {"getAirdropRewardCD", "getCDRewardCD", "getAirFloatRewardCD"})
            sdk->Answer(cooldown, 100);
        sdk->Answer("getRedPacketRewardConfig", "null");
        // The popup now shows "airdrop again", yet each answer must reach the entry that gave out
        // its offer, found by configId.
        for (const char* paid : {"bubble", "countdown", "airdrop"}) Pay(paid, code);
        EXPECT_EQ(Shown("FlyingPacket") != nullptr, code == 0);
        Run(0.5f);
        EXPECT_FALSE(Shown("Bubble1/Item"));
        EXPECT_THAT(TextAt("LimitTime/Item/Caption"), testing::StartsWith("1:"));
        EXPECT_FALSE(Shown("Airdrop/Item"));
    }
}

TEST_F(RedpacketViewsTest, TheDailyBonusLosesItsHandForGood) {
    EXPECT_FALSE(Shown("DailyBonus/Item"));
    sdk->Answer("getBonusAmount", "8元");
    BootWith("isBonusShow", true);
    EXPECT_EQ(TextAt("DailyBonus/Item/Caption"), "8元");
    EXPECT_TRUE(Shown("Hand"));
    Click("DailyBonus/Item");
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(startLocalPage["com.qarmont.android.sdk.DailyBonusActivity"])"));
    // A second start stands for the next run of the game: the tap has been remembered, so the hand
    // does not come back.
    Boot();
    EXPECT_FALSE(Shown("Hand"));
}

TEST_F(RedpacketViewsTest, AnUnknownViewIsAnError) {
    UIManager::Instance()->Open("Nothing");
    // The failed name must not be left behind as an opening view.
    EXPECT_FALSE(UIManager::Instance()->IsOpening("Nothing"));
    EXPECT_THAT(TakeLog(), ElementsAre("Can't find ui with name:Nothing"));
}

}  // namespace
}  // namespace gr
