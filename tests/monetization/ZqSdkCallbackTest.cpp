/*
 * Feeds raw and well formed messages into the SDK callback and checks what reaches the player
 * data, the events, the log and the screen. A message is a JSON object with an action and its
 * jsonData. One that does not fit is dropped whole and logged, and one that fits is handed on
 * according to its action and code.
 */
#include "data/player/PlayerData.h"
#include "monetization/ads/GameADManager.h"
#include "monetization/sdk/ZqSdkCallback.h"
#include "monetization/views/withdrawal/RedpacketWithdrawalRecordUI.h"
#include "support/SdkFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ZqSdkCallbackTest = SdkFixture;

TEST_F(ZqSdkCallbackTest, RubbishIsLoggedAndChangesNothing) {
    // Sets a known balance of 70, and shows that a null optional field and an unknown field do not
    // spoil an otherwise good message.
    Send("beans_add_sync", R"({"userAmount":70,"addAmount":null,"unknown":[1]})");
    int rewards = 0;
    GameADManager::eventAwardVideoCallBack.Add(this, [&](const std::string&) { ++rewards; });
    ZqSdkCallback::OnRedPacketGot.Add(this, [&](const std::string&) { ++rewards; });
    // Clears the log, so the counts below belong to the bad messages alone.
    TakeLog();

    // Includes bytes that are not valid UTF-8, brackets nested 200000 deep, which could exhaust
    // the stack of a recursive parser, an action in the wrong case, and a good message wrapped
    // inside another.
    std::vector<std::string> messages{
        "",
        "hello",
        "[]",
        "7",
        "{}",
        R"({"action":7,"jsonData":{}})",
        R"({"action":"withdraw_redot"})",
        "{\"action\":\"\xff\xfe\",\"jsonData\":{}}",
        std::string(200000, '['),
        std::string(200000, 'x'),
        R"({"action":"Beans_add_sync","jsonData":{"userAmount":1}})",
        R"({"action":"callback","jsonData":{"action":"beans_add_sync","jsonData":{"userAmount":1}}})"};
    // The balance has to be a whole number that is not negative and fits its type, so text, 1e30,
    // -4, 1.5 and null are all refused.
    for (const char* payload : {"{}", "[1]", "5", R"("{}")", R"({"userAmount":"9"})", R"({"userAmount":1e30})",
                                R"({"userAmount":-4})", R"({"userAmount":1.5})", R"({"userAmount":null})"})
        messages.push_back(fmt::format(R"({{"action":"beans_add_sync","jsonData":{}}})", payload));
    // One payload serves these actions: an ad_id that is a number, a code that is text and a msg
    // that is a list each have the wrong type.
    for (const char* action : {"ad_over", "redpacket_got", "withdraw", "withdraw_record", "wxbind", "toast"})
        messages.push_back(fmt::format(R"({{"action":"{}","jsonData":{{"ad_id":1,"code":"x","msg":[]}}}})", action));

    for (const std::string& message : messages) {
        // Cut to 90 characters, because two of the messages are 200000 long.
        SCOPED_TRACE(message.substr(0, 90));
        SendText(message);
        EXPECT_GE(TakeLog().size(), 2u) << "the raw text, and why it was dropped";
        EXPECT_EQ(PlayerData::instance().Beans, 70);
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(PlayerData::instance().RedpackedPointState);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(ZqSdkCallbackTest, WhyAMessageWasDroppedNamesTheMessageOrTheRecord) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"jsonData":{"userAmount":1}})", R"({"jsonData":{"userAmount":1}})"},
        {R"({"action":"beans_add_sync","jsonData":{"addAmount":3}})",
         R"(beans_add_sync holds no userAmount: {"addAmount":3})"},
        {R"({"action":"withdraw","jsonData":{"code":"x"}})", "WithdrawCallBackData: code"},
        {R"({"action":"wxbind","jsonData":[1]})", "WxbindData"},
        {"{\"action\":7,\"jsonData\":\"" + std::string(400, 'x') + "\"}", "{\"action\":7,\"jsonData\":\"xxx"},
    };
    for (const auto& [message, named] : cases) {
        SCOPED_TRACE(message.substr(0, 90));
        SendText(message);
        const std::vector<std::string> log = TakeLog();
        ASSERT_FALSE(log.empty());
        // The reason is the last entry logged. It quotes the message, or names the record and,
        // where one is at fault, the field.
        EXPECT_THAT(log.back(), testing::HasSubstr(named));
        // The final case carries 400 letters, so this holds only if the quoted message is
        // shortened.
        EXPECT_LT(log.back().size(), 400u);
    }
}

TEST_F(ZqSdkCallbackTest, AnswersAreShownAndReportedByTheirCode) {
    int bindings = 0;
    ZqSdkCallback::OnWxbindCallBack.Add(this, [&](const WxbindData&) { ++bindings; });
    Send("wxbind", R"({"code":2,"msg":"不行"})");
    Send("withdraw", R"({"code":2,"msg":"no"})");
    // A missing code counts as success, so this binding is announced, unlike the one with code 2
    // above.
    Send("wxbind", R"({"msg":"bound"})");
    Send("withdraw", R"({"msg":"paid"})");
    Send("toast", R"({"msg":"hello"})");
    Send("withdraw_redot", R"("")");
    EXPECT_EQ(bindings, 1);
    // A failed withdrawal is reported, but a failed binding is only shown: there are three reports
    // for four answers.
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(onEvent["cashPopInBtnFailCli"])", R"(onEvent["WX_BIND"])",
                                         R"(onEvent["cashPopInBtnSucCli"])"));
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"不行", "no", "bound", "paid", "hello"}));
    EXPECT_TRUE(Shown("RedPoint"));
}

TEST_F(ZqSdkCallbackTest, OnlyAWatchedVideoIsAnnounced) {
    std::vector<std::string> heard;
    GameADManager::eventUpdateAdState.Add(this, [&] { heard.push_back("state"); });
    GameADManager::eventAwardVideoCallBack.Add(this, [&](const std::string& placement) { heard.push_back(placement); });
    // The placement is itself called "failed", so its name must not be mistaken for the outcome of
    // the video.
    const std::string record = R"({"ad_id":"failed","ad_type":"reward_video","ad_source":"failed"})";

    GameADManager::instance().PlayAwardVideo("failed");
    // The record travels as a string inside the argument list, so dumping the array escapes its
    // quotes.
    EXPECT_THAT(TakeCalls(), ElementsAre("showAd" + DumpJson(Json::array({record}))));
    // Four messages carry the same record, yet the placement is heard once, at the end, while the
    // others at most announce a changed state.
    for (const char* action : {"ad_play", "ad_cd", "ad_error", "ad_over"}) Send(action, record);
    EXPECT_THAT(heard, ElementsAre("state", "state", "failed"));
}

}  // namespace
}  // namespace gr
