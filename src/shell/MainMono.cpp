/*
 * Boots the game and then keeps it ticking. OnStart sets up the services, opens the first panel
 * and starts the idle timer; OnUpdate drives the scheduler and pushes that timer back while the
 * screen is touched. The timer is one delayed call to OpenAds, which rearms it through
 * ResetOpenAds, so it keeps running for the whole session. The remaining methods are test
 * operations that act on the shared managers with the values set in the fields.
 */
#include "shell/MainMono.h"

#include "data/AppConst.h"
#include "data/achievements/AchieveManager.h"
#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "framework/SoundManager.h"
#include "framework/time/Scheduler.h"
#include "monetization/ads/GameADManager.h"
#include "monetization/sdk/GameAnalyticMgr.h"
#include "monetization/sdk/RedpacketSDKManager.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/settings/GameQuality.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/launcher/C3PlayerControl.h"

namespace gr {
namespace {

constexpr int kFrameRate = 60;
constexpr float kIdleAfterAd = 60;
constexpr int kTestBalls = 20;

}  // namespace

DESCRIBE(MainMono, Component, FirstPanel, lg, uselg, sound_Left_Right, waittime_ad, waittime_ad_first, ResetOpenAds,
         OpenAds, obj_testmodel, gold, achievementType, achievnmentnum, achieveid, skinid, BigLvID, ClearData,
         OnClickedTest, AddSkill, AddGoldNum, AddBall, AddAchieveProgress, DebugAllScore, ShowCompletedTip,
         ExamSmallLevel, TestNewSkin, SetCurLv);

// Done on waking, so that the language is set before OnStart opens the first panel and loads the
// tables.
void MainMono::OnWake() {
    if (uselg) AppConst::SetLanguage(lg);
}

void MainMono::OnStart() {
    PlayerData& player = PlayerData::instance();
    // A change in the state of the advertisements restarts the idle wait, at 60 seconds whatever
    // the two wait fields say.
    GameADManager::eventUpdateAdState.Add(this, [this] { ResetOpenAds(kIdleAfterAd); });
    GameAnalyticMgr::Initialize();
    RedpacketSDKManager::Instance().Initialize();
    player.Initialize();
    Device::Get().targetFrameRate = kFrameRate;
    Device::Get().screenMaySleep = false;
    UIPanelManager::instance().OpenPanel(FirstPanel);

    player.UpdateVolume();
    player.UpdateBGM();
    // One value serves both sides: 0.8 pans the left layer to -0.8 and the right one to 0.8.
    SoundManager::instance().SetPanStereoByLayer(SoundLayer::SoundLeft, -sound_Left_Right);
    SoundManager::instance().SetPanStereoByLayer(SoundLayer::SoundRight, sound_Left_Right);

    ConfigControl::instance().IniAllConfig();
    AchieveManager::instance().Initialize();
    GameADManager::instance().Initialize();
    player.SaveLoginTime();
    C3CameraControl::instance().SetQuality(GameQuality::GetQualityData());
    ResetOpenAds(waittime_ad_first);
    player.UpdateAllBullet();
    // A try-out ends with its level; a quit in the middle of one ends it here.
    player.ResetTryOut();
}

void MainMono::OnUpdate() {
    Scheduler::Instance().Update();
    // Restarts the wait in each frame with a finger down, so the idle time counts from the end of
    // the touch, not its beginning.
    if (Input::TouchCount() > 0) ResetOpenAds(waittime_ad);
}

void MainMono::OnBackground(bool inBackground) {
    if (inBackground) return;
    ResetOpenAds(waittime_ad);
    // The callback is taken out before it runs, so it cannot run twice, and one that it registers
    // itself is kept for the next return.
    std::exchange(ShareCallBack, nullptr)();
}

// Cancelling first keeps at most one call pending; without it each touch would add another. The
// method goes by its name, so renaming OpenAds means changing both strings.
void MainMono::ResetOpenAds(float time) {
    CancelCalls("OpenAds");
    CallAfter("OpenAds", time);
}

void MainMono::OpenAds() {
    const UIPanelManager& panels = UIPanelManager::instance();
    GameADManager& ads = GameADManager::instance();
    if (!ads.isOpenAd() && !panels.PanelIsOpen(PanelName::NewGamePanel) && !panels.PanelIsOpen(PanelName::StorePanel))
        ads.ShowInterstitialVideoAd(EnumName(InterstitialVideoAdType::noaction));
    // Rearmed even when nothing was shown, so a wait that ends over the store is followed by
    // another try.
    ResetOpenAds(waittime_ad);
}

// --- For developers

void MainMono::ClearData() {
    Preferences::DeleteAll();
}

void MainMono::OnClickedTest() {
    if (obj_testmodel) obj_testmodel->SetActive(!obj_testmodel->activeSelf());
}

void MainMono::AddGoldNum() {
    PlayerData::instance().SetPlayerGold(gold, false);
}

void MainMono::AddBall() {
    C3PlayerControl::instance().UpdateBulletNum(kTestBalls);
}

void MainMono::AddAchieveProgress() {
    AchieveManager::instance().AddAchieveProgress(static_cast<int>(achievementType), achievnmentnum);
    AchieveManager::instance().GetCurFightChangeList();
}

void MainMono::DebugAllScore() {
    ConfigControl::instance().NewLevelConf().DebugAllScore();
}

void MainMono::ShowCompletedTip() {
    if (const AchievementValue* row = ConfigControl::instance().AchievementConf().GetValueById(achieveid))
        AchieveManager::instance().TestCompletedTip(*row);
}

void MainMono::ExamSmallLevel() {
    for (const CircleData& level : ConfigControl::instance().SmallLevelConf().GetAllValue()) {
        for (int column = 1; const OneCircleData& ring : level.AllCircle()) {
            // A single arc with a negative hitNum passes; a polygon with two arcs, or with one
            // whose hitNum is 3, is logged. The size test comes first, so an empty list is never
            // indexed.
            const bool loneGap = ring.HitState.size() == 1 && ring.HitState[0].hitNum < 0;
            if (ring.ShapeType == ShapeTypeEnum::Polygon && ring.HitState.size() < 3 && !loneGap)
                Log::Error("SmallLevelConfig, row {}, c_{}_hit: a polygon needs three arcs or more, or a lone gap",
                           level.id, column);
            ++column;
        }
    }
}

void MainMono::TestNewSkin() {
    UIPanelManager::instance().OpenPanel(PanelName::NewSkinPanel, {skinid});
}

void MainMono::SetCurLv() {
    PlayerData::instance().TestSetCurLv(BigLvID);
}

}  // namespace gr
