/*
 * Runs the JNI bridge against a real Java virtual machine inside the test process. The fixture
 * puts the bridge into the config, restarts the engine and initialises the SDK manager, so the
 * tests call through the manager's own wrappers. The Java side notes the calls it gets, and
 * TakeCalls fetches them as one text to compare.
 */
#include <thread>

#include "android/JniBridge.h"
#include "monetization/sdk/GameAnalyticMgr.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "monetization/sdk/ZqSdkCallback.h"
#include "shell/CommonFunc.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A process can start only one virtual machine, and this one checks every use of the JNI.
JNIEnv& Machine() {
    // The static makes the machine at first use and keeps it for later tests. A JNIEnv is valid
    // only on its own thread, so the tests must stay on the one that came here first.
    static JNIEnv* env = [] {
        std::string words[] = {"-Djava.class.path=" JAVA_CLASSES, "-Xcheck:jni", "-Xmx32m", "-Xint",
                               "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        // An option holds a bare pointer into its word. The loop must bind by reference, and
        // `words` must outlive JNI_CreateJavaVM.
        for (std::string& word : words) options.push_back({word.data()});
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};
        JavaVM* machine = nullptr;
        void* made = nullptr;
        if (JNI_CreateJavaVM(&machine, &made, &arguments) != JNI_OK) Log::Fatal("Cannot start Java");
        return static_cast<JNIEnv*>(made);
    }();
    return *env;
}

class JniBridgeTest : public EngineFixture, public Object {
protected:
    void SetUp() override {
        config.java = std::make_shared<JniBridge>(Machine());
        Restart();
        Sdk().Initialize();
    }

    static RedpacketSDKManager& Sdk() { return RedpacketSDKManager::Instance(); }
    static std::string TakeCalls() { return Java::CallStatic<std::string>(Java::FindClass("probe.Calls"), "take"); }
};

TEST_F(JniBridgeTest, EveryWrapperMeetsItsMethod) {
    Sdk().onEvent("a");
    Sdk().onEvent("b", "{}");
    Sdk().startLocalPage("c");
    Sdk().showAd("d");
    Sdk().onGameWindowShow(1, 2);
    Sdk().onGameWindowClose(3, 4);
    Sdk().onGameWindowClose(5);
    Sdk().reportLevel(6);
    Sdk().getRedPacketReward("e", true);
    Sdk().onRedPacketOpen("f");
    Sdk().onRedPacketClosed("g");
    Sdk().withdraw(7);
    Sdk().diamondExchange(8);
    Sdk().getWithdrawRecord(9);
    EXPECT_EQ(TakeCalls(),
              "onEvent[a] onEvent[b, {}] startLocalPage[c] showAd[d] onGameWindowShow[1, 2] onGameWindowClose[3, 4] "
              "onGameWindowClose[5] reportLevel[6] getRedPacketReward[e, true] onRedPacketOpen[f] onRedPacketClosed[g] "
              "withdraw[7] diamondExchange[8] getWithdrawRecord[9]");

    // 5000000000 does not fit in 32 bits, so a long that is narrowed on the way shows up here, and
    // -7 shows whether the sign survives.
    EXPECT_THAT((std::vector<int64_t>{Sdk().getBeansAmount(), Sdk().getBallHitReward(), Sdk().getAirdropRewardCD(),
                                      Sdk().getCDRewardCD(), Sdk().getAirFloatRewardCD(), Sdk().getRandomRewardCD(),
                                      Sdk().getRedBallRewardCD()}),
                ElementsAre(1234, -7, 5000000000, 2, 3, 4, 5));
    EXPECT_TRUE(Sdk().isWithdrawRedotShow() && Sdk().isWXBind() && !Sdk().isBonusShow());
    EXPECT_EQ(Sdk().getBonusAmount(), "八元");
    EXPECT_EQ(Sdk().getRedPacketRewardConfig(3)->sourceId, 3);
    EXPECT_FALSE(Sdk().getRedPacketRewardConfig(0));
    EXPECT_EQ(Sdk().getNewWithdrawConfig()->diamondConfigs.at(0).diamonds, 9);
}

TEST_F(JniBridgeTest, TextSurvivesBothWays) {
    // The 4 matches the length in UTF-16 units: one for each of the two characters and two for the
    // emoji's surrogate pair.
    EXPECT_EQ(Sdk().bindUserInfo("红包🧧"), "你好红包🧧4");
    // A lone 0xFF byte is not valid UTF-8 and must arrive as one replacement character.
    EXPECT_EQ(Sdk().bindUserInfo("\xff"), "你好\uFFFD1");
    EXPECT_EQ(Sdk().bindUserInfo(""), "") << "null";
}

TEST_F(JniBridgeTest, ReachesThePlugInsAndTheStore) {
    CommonFunc::StartVibrator(67, 137);
    Java::StartViewIntent("market://details?id=a.b");
    GameAnalyticMgr::Initialize();
    GameAnalyticMgr::SeeAdSucceed(3);
    GameAnalyticMgr::SeeAdSucceed(7);
    EXPECT_EQ(
        TakeCalls(),
        "getInstance[Main] StartShock[67, 137] startActivity[android.intent.action.VIEW, market://details?id=a.b] "
        "initialize[] adEvent[RewardReceived, RewardedVideo, hongbao, redpacket_jiesuan] designEvent[AD:Success, 1]");
}

TEST_F(JniBridgeTest, AFailureIsALogLineAndZero) {
    // Three calls leave four log lines, because the missing class is logged once when sought and
    // again when called through its null handle. The last call fails although `take` exists: the
    // return type is part of a JNI signature, and here it is int.
    EXPECT_FALSE(Sdk().getRedPacketRewardConfig(-1));
    EXPECT_EQ(Java::CallStatic<int>(Java::FindClass("no.Such"), "count"), 0);
    EXPECT_EQ(Java::CallStatic<int>(Java::FindClass("probe.Calls"), "take"), 0);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("没有这个来源"), HasSubstr("no/Such"), HasSubstr("null handle"),
                                       HasSubstr("NoSuchMethod")));
    // A Java exception left pending would spoil the next call, so a normal answer shows that the
    // failures were cleared.
    EXPECT_EQ(Sdk().getBeansAmount(), 1234);
}

TEST_F(JniBridgeTest, AMessageFromAnotherThreadArrivesBetweenFrames) {
    Scene::Spawn("Scene/Sdk", Scene::Spawn("Scene/Interface"));
    std::string heard;
    ZqSdkCallback::OnWxbindCallBack.Add(this, [&, main = std::this_thread::get_id()](const WxbindData& data) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        heard += data.msg;
    });
    Sdk().wxBind();
    // Nothing may be heard before a frame has run, even though wxBind has already returned.
    EXPECT_EQ(heard, "");
    Frames(2);
    EXPECT_EQ(heard, "已绑定");
    EXPECT_EQ(TakeCalls(), "onEvent[WX_BIND]");
}

}  // namespace
}  // namespace gr
