/*
 * Drives the withdrawal window against a scripted SDK: lists of gears and exchange tiers go in,
 * button presses come out as recorded calls. The tests cover which gear is chosen, how long a
 * request blocks its button, and what the window does with lists or answers that are empty, failed
 * or late. A request usually has to be answered before the same button can be pressed again, which
 * is why many presses are followed by a Send.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSurvey.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/sdk/SdkRecords.h"
#include "monetization/views/withdrawal/GearItem.h"
#include "support/SdkFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RedpacketWithdrawalUITest : public SdkFixture {
protected:
    // Changes what the SDK will answer, not what is on screen; the window takes the new lists when
    // it is reopened or told to refresh.
    void Configure(std::vector<WithdrawData> gears, std::vector<DiamondConfigData> tiers = {}) {
        sdk->Answer("getNewWithdrawConfig", ToJsonText(WithdrawConfigResponse{std::move(gears), std::move(tiers)}));
    }
    void Reopen() {
        if (Shown("RedpacketWithdrawalUI")) Click("RedpacketWithdrawalUI/Bar/Back");
        Click("Beans");
    }
    /// What pressing the button sends.
    std::vector<std::string> Press(std::string_view button) {
        TakeCalls();
        Click(button);
        return TakeCalls();
    }
    // Calls the handler directly instead of clicking, so it also works for an entry that is
    // scrolled out of view. The index counts within the tab now shown.
    static void Choose(size_t index) { Shown("Scroll/Content")->children().at(index)->Get<Button>()->onClick(); }
    static std::string_view SpriteOf(std::string_view path) { return Shown(path)->Get<Image>()->sprite->name(); }

    // With residue 0 the gear is used up; the first test gives such a gear daysUp 1 and finds the
    // text 明日再来 on screen.
    static WithdrawData Novice(int id, int residue, int daysUp = 0) {
        return {id, 0.3f, WithdrawData::kNovice, residue, 0, daysUp};
    }
    static WithdrawData NoLimit(int id) { return {id, 50, WithdrawData::kNoLimit}; }
};

TEST_F(RedpacketWithdrawalUITest, ShowsTheBalanceAndPassesOverSpentGears) {
    sdk->Answer("getBeansAmount", 12345678);
    Configure({Novice(1, 0, 1), Novice(2, 3), Novice(3, 1), NoLimit(4), {5, 7, 9, 1}});
    Send("withdraw_redot", "{}");
    Reopen();
    EXPECT_FALSE(Shown("RedPoint"));
    // 10000 beans make one yuan and the rest is cut, not rounded: 12345678 gives 1,234.56 and not
    // 1,234.57.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"12345678", "1,234.56元", "明日再来", "剩余3次", "0.3"}));
    // Gear 1 is used up, so choosing it changes nothing and the request still goes out for gear 2.
    Choose(0);
    EXPECT_THAT(Press("Withdraw"), ElementsAre("withdraw[2]"));
    Send("withdraw", "{}");

    Choose(2);
    Click("NoLimitTab");
    // The last gear has type 9, which is neither kind, and must not turn up among the gears
    // without a limit.
    EXPECT_EQ(Shown("Scroll/Content")->children().size(), 1u);
    EXPECT_THAT(Press("Withdraw"), ElementsAre("withdraw[4]"));
    Send("withdraw", "{}");
    EXPECT_THAT(Press("RedpacketWithdrawalUI/Bar/Back"),
                ElementsAre(R"(onEvent["cashPopClose"])", "onGameWindowClose[202]"));
    // The choice of gear 3 outlasts both the visit to the other tab and the closing of the window.
    Reopen();
    EXPECT_THAT(Press("Withdraw"), ElementsAre("withdraw[3]"));

    Configure({Novice(1, 0), Novice(2, 0), Novice(3, 0)});
    // Without a refresh the old list stays, so gear 3 can still be requested although the SDK
    // would now call it used up. With a refresh the list is read again and no gear is left to
    // choose.
    Send("withdraw", R"({"refresh":false})");
    EXPECT_THAT(Press("Withdraw"), ElementsAre("withdraw[3]"));
    Send("withdraw", R"({"refresh":true})");
    EXPECT_THAT(Press("Withdraw"), IsEmpty());
    EXPECT_EQ(SpriteOf("Withdraw"), "anniu_hui_da");
}

TEST_F(RedpacketWithdrawalUITest, CopesWithListsThatAreMissingEmptyOrShorter) {
    // No list has been configured yet, so the window has to open and take presses without one.
    Reopen();
    EXPECT_THAT(Press("Withdraw"), IsEmpty());
    Click("ExchangeTab");
    EXPECT_TRUE(Shown("Locked"));
    EXPECT_FALSE(Shown("Exchange"));

    Configure({NoLimit(4), NoLimit(5), NoLimit(6)});
    Reopen();
    EXPECT_TRUE(Shown("NovicePage"));
    // With no novice gear in the list, the first gear without a limit is the one requested.
    EXPECT_THAT(Press("Withdraw"), ElementsAre("withdraw[4]"));
    Send("withdraw", "{}");
    Click("NoLimitTab");
    // Remembers the third entry; the next list has two, so the choice has to fall back to the
    // first, gear 7.
    Choose(2);

    Configure({NoLimit(7), NoLimit(8)}, {{1, 0, 100}});
    Reopen();
    EXPECT_THAT(Press("Withdraw"), ElementsAre("withdraw[7]"));
    Click("ExchangeTab");
    // The tier gives 0 diamonds, so no price per diamond can be worked out and the text stays
    // blank.
    EXPECT_EQ(TextAt("Rate"), "");
}

TEST_F(RedpacketWithdrawalUITest, AnExchangeNeedsTheBeans) {
    Configure({}, {{1, 10, 1000}, {2, 50, 4000}});
    Reopen();
    Click("ExchangeTab");
    // The rate comes from the first tier: 1000 beans for 10 diamonds make 10000 for 100. The
    // second tier would give 8000.
    EXPECT_EQ(TextAt("Rate"), "说明：10000红包币可兑换100钻石");
    Choose(1);
    EXPECT_THAT(Press("Exchange"), IsEmpty());
    EXPECT_EQ(SpriteOf("Exchange"), "anniu_hui_da");
    // A balance equal to the price is enough, and the button changes as soon as the message
    // arrives, without reopening.
    Send("beans_add_sync", R"({"userAmount":4000})");
    EXPECT_EQ(SpriteOf("Exchange"), "anniu_chengse_da");
    EXPECT_THAT(Press("Exchange"), ElementsAre("diamondExchange[2]"));
}

TEST_F(RedpacketWithdrawalUITest, ARequestHoldsItsButtonUntilTheSdkAnswersOrForAFewSeconds) {
    Configure({Novice(2, 3)}, {{1, 10, 1000}});
    Send("beans_add_sync", R"({"userAmount":5000})");
    Reopen();
    // Refusals release a button just as successes do. An exchange has no answer of its own here;
    // the new balance ends its wait.
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"Withdraw", "withdraw[2]", "withdraw", R"({"code":1,"msg":"no"})"},
        {"Bind", "wxBind[]", "wxbind", R"({"code":0,"msg":"bound"})"},
        {"Bind", "wxBind[]", "wxbind", R"({"code":3,"msg":"refused"})"},
        {"Exchange", "diamondExchange[1]", "beans_add_sync", R"({"userAmount":4000})"},
    };
    for (const auto& [button, call, answer, payload] : cases) {
        SCOPED_TRACE(payload);
        // The exchange button sits behind its tab, which has to be opened again each time the
        // window is reopened.
        const auto reach = [&, &button = button] {
            if (button == "Exchange") Click("ExchangeTab");
        };
        reach();
        EXPECT_THAT(Press(button), ElementsAre(call));
        EXPECT_THAT(Press(button), IsEmpty());
        EXPECT_FALSE(Shown(button)->Get<Button>()->Usable());
        Send(answer, payload);
        EXPECT_TRUE(Shown(button)->Get<Button>()->Usable());

        // The answer comes while the view is closed.
        EXPECT_THAT(Press(button), ElementsAre(call));
        Click("RedpacketWithdrawalUI/Bar/Back");
        // The hold must end even though no window is there to hear the answer, or the button would
        // be stuck after reopening.
        Send(answer, payload);
        Reopen();
        reach();
        EXPECT_THAT(Press(button), ElementsAre(call));
        Send(answer, payload);

        // An answer that never comes.
        EXPECT_THAT(Press(button), ElementsAre(call));
        // Half a second short of the limit the button is still held; 0.6 more goes 0.1 past it.
        Run(kSdkAnswerSeconds - 0.5f);
        EXPECT_THAT(Press(button), IsEmpty());
        Run(0.6f);
        EXPECT_THAT(Press(button), ElementsAre(call));
        // Lets the last request run out, so the next case, which may use the same button, starts
        // free.
        Run(kSdkAnswerSeconds + 0.1f);
    }
}

TEST_F(RedpacketWithdrawalUITest, RecordsOutlastEmptyAndFailedAnswers) {
    Reopen();
    EXPECT_THAT(Press("Records"), ElementsAre("getWithdrawRecord[0]"));
    EXPECT_FALSE(Shown("Info"));
    Send("withdraw_record", R"({"data":[{"date":"2026-01-31 12:00","amount":0.3,"status":3,"info":"slow"}]})");
    // Neither an empty list nor a failed answer may remove the record already shown; the failure
    // adds its message.
    Send("withdraw_record", R"({"data":[]})");
    Send("withdraw_record", R"({"code":1,"msg":"busy","data":[{"info":"wrong"}]})");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"2026-01-31\n12:00", "+0.3元", "slow", "busy"}));
    // Status 3 is the pending state, so the marks for paid and failed stay hidden.
    EXPECT_TRUE(Shown("Pending"));
    EXPECT_FALSE(Shown("Paid") || Shown("Failed"));
}

TEST_F(RedpacketWithdrawalUITest, TheRecordsCanBeLeftAfterTheWindowHasGrownShorter) {
    Screen::Get().Resize({360, 780});
    Reopen();
    Click("Records");
    // The height goes from about 2.2 to 1.8 times the width, so a Back button placed for the
    // taller window could end up out of reach.
    Screen::Get().Resize({576, 1024});
    Run(1);
    EXPECT_TRUE(std::ranges::any_of(ShownControls(), [](const ShownControl& control) {
        return control.reachable && control.object->name == "Back";
    }));
}

}  // namespace
}  // namespace gr
