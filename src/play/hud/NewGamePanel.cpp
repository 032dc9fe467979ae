/*
 * Runs a big level from its first small level to the result screen. ResetData clears the last run
 * and hands the first small level to NewCircleControl, whose state event then shows the panel and
 * starts the clock. A win moves curlevelidx on; when the centre has finished breaking, either the
 * next small level is handed over or the win screen opens. A loss opens the fail screen, from
 * which an award video can resume the same run once. The score, the level index and the bonus
 * choice are shared by these steps, so their order matters.
 */
#include "play/hud/NewGamePanel.h"

#include "data/ConstData.h"
#include "data/achievements/AchieveManager.h"
#include "data/player/PlayerData.h"
#include "data/tables/ConfigControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/core/reflect/MoreValueTypes.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "framework/time/UTimer.h"
#include "monetization/ads/GameADManager.h"
#include "monetization/sdk/SdkParams.h"
#include "play/NewCircleControl.h"
#include "play/hud/GameScore.h"
#include "play/props/GameProp_Break.h"
#include "play/rewards/GameFailAd.h"
#include "play/rewards/GetMorePanel.h"
#include "play/rings/CenterBreak.h"
#include "play/rings/CenterItem.h"
#include "shell/feedback/Toast.h"
#include "shell/panels/UIPanelManager.h"
#include "shell/settings/SettingPanel.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/launcher/C3PlayerControl.h"
#include "stage/path/C3LevelState.h"

namespace gr {
namespace {

constexpr int kOutOfBallsText = 78;
constexpr int kMissingLevelText = 138;

/// Given for a won small level, and for a revive.
constexpr int kExtraBalls = 5;
// Measured against curtime, which counts milliseconds of play.
constexpr float kPropCubeMilliseconds = 5000;
/// A bonus level follows every fifth level; the same one does for fifteen levels.
constexpr int kLevelsToBonus = 5;
constexpr int kLevelsPerBonus = 15;

}  // namespace

DESCRIBE(NewGamePanel, BasePanel, curBigLevel, curlevelidx, IsSpecial, SpecialIdx, failedReviveCount, _endCount,
         gameScore, animator_gamepanel, text_bulletnum, animator_bulletnum, Text_finishedLevel, text_LevelName,
         text_level, text_usetime, text_price_replace, obj_Expedite, obj_rate, obj_score, obj_settings, obj_success,
         obj_btnnext, obj_btnskin, obj_fail, adState, obj_failTip, sound_enterCircle, sound_fail, curtime, lastMaxScore,
         CurBigLevel, CurLevelIdx, NeedAd, ShowWinUI, ShowFailUI, SaveLevelData, OnClickedNext, OnClickedRestart,
         OnClickedHome, OnClickedPlayAD, OnClickedSkin, OnClickedUseBall, OnClickedExpediteDown, OnClilckedExpediteUp,
         ResetExpedite, OpenGameGold, CloseGameGold, OpenEnd, UpdateBulletNum, UpdateLevelProgress, UpdateObjExpedite,
         adstate, isstartTiming, ResetData, GameWin, GameLost, AwardVideoCallBack, levelvalue, SetGamePanel);

void NewGamePanel::OnEnable() {
    ListenWhileEnabled(C3PlayerControl::eventGameOver, &NewGamePanel::GameLost);
    ListenWhileEnabled(C3PlayerControl::eventUpdateBullet, &NewGamePanel::UpdateBulletNum);
    ListenWhileEnabled(GameProp_Break::UpdateContinuousState, &NewGamePanel::UpdateBulletNum);
    ListenWhileEnabled(CenterItem::eventGameOver, &NewGamePanel::GameWin);
    ListenWhileEnabled(CenterBreak::eventCloseGameUI, [this] { SetGamePanel(false); });
    ListenWhileEnabled(CenterBreak::eventCenterBreakEnd, &NewGamePanel::CenterBreak_eventCenterBreakEnd);
    ListenWhileEnabled(NewCircleControl::eventUpdateGameState, &NewGamePanel::NewCircleControl_eventUpdateGameState);
    ListenWhileEnabled(NewCircleControl::eventUpdateLevelProgress, &NewGamePanel::UpdateLevelProgress);
    ListenWhileEnabled(SettingPanel::eventBackHome, &NewGamePanel::OnClickedHome);
    ListenWhileEnabled(GetMorePanel::eventCloseGetMore, [this] {
        // The sign-in uses the same panel.
        if (levelvalue && !HasSmallLevelLeft()) ShowWinUI();
    });
    ListenWhileEnabled(GameADManager::eventAwardVideoCallBack, &NewGamePanel::AwardVideoCallBack);
}

void NewGamePanel::OnOpenPanel(const PanelArgs& obj) {
    eventUpdateAddBtnState(false);
    if (obj_rate) obj_rate->SetActive(false);
    text_price_replace->SetNumber(ConstData::PRICE_REPLACE());
    // Without arguments there is no level to start, so whatever ran before is left as it is.
    if (obj.empty()) return Log::Error("调用错误");

    // Text that is not a number becomes level 0, which then goes through the same lookup as any
    // other id.
    ResetData(ParseInt(obj.Text(0)).value_or(0));
    // Only for screens more than twice as high as wide: 1080 x 2340 moves the score, 1080 x 1920
    // does not. The position is absolute, so opening the panel again does not push it further.
    if (obj_score && Screen::Size().y > 2 * Screen::Size().x) obj_score->SetLocalPosition({0, -130, 0});
}

void NewGamePanel::OnClosePanel(const PanelArgs& obj) {
    BasePanel::OnClosePanel(obj);
    IsSpecial = false;
    eventUpdateAddBtnState(true);
    C3PlayerControl::instance().CloseBallShow();
    PlayerData::instance().ResetTryOut();
}

// --- Starting a level

void NewGamePanel::ResetData(int level) {
    // An OpenFail or ContinueGame that still waits belongs to the old run; it would open the fail
    // screen or restart play in the new one.
    StopAllRoutines();
    NewCircleControl::instance().SetGamePlay(false);
    NewCircleControl::instance().ClearPropCube();
    failedReviveCount = 0;
    C3LevelState::instance().ResetData();
    curlevelidx = 0;
    // Has to be set before gameScore->ClearData(), which looks up its star scores by this id.
    curBigLevel = level;

    gameScore->ClearData();
    C3PlayerControl::instance().ClearBreakGlass();
    ClearResults();
    ResetTime();
    eventClearData();
    for (const Ref<Text>& counter : text_bulletnum) counter->text.clear();
    // Hidden until NewCircleControl reports that play has begun.
    SetGamePanel(false);
    UpdateLevelName();

    levelvalue = ConfigControl::instance().NewLevelConf().GetValueById(curBigLevel);
    // An unknown level and one without small levels both stop here, after the old run has been
    // cleared.
    if (!HasSmallLevelLeft()) return ShowToast(kMissingLevelText);
    C3LevelState::instance().UpdateAllLevelNum(static_cast<int>(levelvalue->AllLevel().size()));
    HandOverSmallLevel();
}

void NewGamePanel::HandOverSmallLevel() {
    // Callers check HasSmallLevelLeft first, as neither levelvalue nor the index is checked here.
    const LevelData& small = levelvalue->AllLevel()[curlevelidx];
    const CircleData* rings = ConfigControl::instance().SmallLevelConf().GetValueById(small.LevelID);
    NewCircleControl::instance().IniLevel(rings, small, curlevelidx);
    if (!rings) ShowToast(kMissingLevelText);
}

bool NewGamePanel::HasSmallLevelLeft() const {
    // With three small levels the index runs from 0 to 2, and the 3 reached after the last win
    // marks the big level as finished.
    return levelvalue && curlevelidx < std::ssize(levelvalue->AllLevel());
}

void NewGamePanel::ClearResults() {
    eventGamePause(false);
    obj_success->SetActive(false);
    obj_fail->SetActive(false);
    obj_settings->SetActive(true);
}

void NewGamePanel::NewCircleControl_eventUpdateGameState(bool state) {
    UpdateObjExpedite(state);
    isstartTiming = state;
    if (!state) return;
    ClearResults();
    SetGamePanel(true);
}

void NewGamePanel::OnUpdate() {
    if (!isstartTiming || !NewCircleControl::instance().IsGamePlay()) return;
    curtime += Clock::Delta() * 1000;
    // The time is tested first, so the flag is not used up early: it is set in the first frame
    // past the limit, and the cube appears once.
    if (curtime >= kPropCubeMilliseconds && !std::exchange(cubeOffered_, true))
        NewCircleControl::instance().ShowPropCube();
}

// --- Winning

void NewGamePanel::GameWin() {
    NewCircleControl& level = NewCircleControl::instance();
    // Play is switched off below, so a second report of the same win stops here.
    if (!level.IsGamePlay()) return;
    SoundManager::PlayOnce(sound_enterCircle);
    C3CameraControl::instance().PlayVortexExpedite();
    level.SetGamePlay(false);
    // Moved on before the check below, which thereby asks about the next small level.
    ++curlevelidx;
    if (SdkParams::instance().MayOffer()) SdkParams::instance().ShowSettlementRedPacket();

    if (HasSmallLevelLeft()) {
        C3PlayerControl::instance().UpdateBulletNum(kExtraBalls);
        level.PlayNext();
        return;
    }
    level.PlayEnd();
    C3CameraControl::instance().MoveToSettlement();
    // Read before SaveLevelData stores the new score; the win screen shows this one as the best so
    // far. A bonus level has no stored best, hence 0.
    lastMaxScore = IsBonusLevel(curBigLevel) ? 0 : PlayerData::instance().GetLevelState(curBigLevel).maxscore;
    // Saved with the balls already counted in, before the win screen adds them up in view, so
    // leaving early costs no points.
    SaveLevelData(gameScore->FinalScore());
}

void NewGamePanel::SaveLevelData(int score) {
    // After a bonus level the next button goes back to the level to play.
    if (IsBonusLevel(curBigLevel)) {
        IsSpecial = false;
        return;
    }
    const int toPlay = PlayerData::instance().GetCurLevelID();
    IsSpecial = toPlay % kLevelsToBonus == 0;
    // The division rounds down: level 10 gives 11 / 15 + 1 = 1, levels 15 and 25 give 2, and level
    // 30 gives 3.
    if (IsSpecial) SpecialIdx = (toPlay + 1) / kLevelsPerBonus + 1;
    PlayerData::instance().SetFinishedLevel(curBigLevel, RoundToInt(std::ceil(curtime)), score, 1);
}

void NewGamePanel::CenterBreak_eventCenterBreakEnd() {
    if (HasSmallLevelLeft()) {
        SoundManager::PlayOnce("win");
        // The index was moved on in GameWin, so this is the new small level. It is handed over
        // before NextCenter brings in its centre.
        HandOverSmallLevel();
        NewCircleControl::instance().NextCenter();
        return;
    }

    PlayerData& player = PlayerData::instance();
    // The gold is for a gold centre alone; other levels go straight to the win screen.
    if (!player.IsGoldCenter(curBigLevel)) return ShowWinUI();
    const int gold = ConstData::GOLD_CENTERCIRCLE();
    AchieveManager::instance().TriggerEnter(AchievementType::GoldCenterLevel);
    player.SetPlayerGold(gold, false);
    player.SetGoldCenter(curBigLevel);
    // With videos on offer, the win screen waits until GetMorePanel closes; the listener in
    // OnEnable then opens it. Otherwise it opens at once, so it must not be opened here in both
    // cases.
    if (GameADManager::VideosOffered())
        UIPanelManager::instance().OpenPanel(PanelName::GetMorePanel,
                                             {EnumName(AwardAdType::success), gold, "gold_getmore"});
    else
        ShowWinUI();
}

void NewGamePanel::ShowWinUI() {
    // Continuous fire ends before the counters are refreshed, so that they no longer show its
    // state.
    GameProp_Break::IsContinuous = false;
    UpdateBulletNum();
    PlayerData::instance().ResetTryOut();
    obj_btnnext->SetActive(true);
    obj_btnskin->SetActive(PlayerData::instance().EnoughBuySkinBullet());
    ShowResult(*obj_success);
    C3CameraControl::instance().SetVortexState(false);
    gameScore->BulletToScore(lastMaxScore);
}

void NewGamePanel::ShowResult(SceneObject& box) {
    // Switches between 1 and 0 with each result, wins and losses together.
    _endCount = (_endCount + 1) % 2;
    obj_settings->SetActive(false);
    box.SetActive(true);
    eventUpdateGameGoldImmediately();
}

void NewGamePanel::ShowEndAd() {
    // Play is checked when the advert is due, since both callers come here after a delay in which
    // a new run may have begun.
    if (NeedAd() && !NewCircleControl::instance().isGamePlay)
        GameADManager::instance().ShowInterstitialVideoAd(EnumName(InterstitialVideoAdType::end));
}

// --- Losing

void NewGamePanel::GameLost() {
    if (!NewCircleControl::instance().IsGamePlay()) return;
    // The balls are reset and play is halted at once, while the fail screen comes a second later.
    // Later reports of the loss are dropped by the check above.
    C3PlayerControl::instance().ResetAllBallState(false);
    NewCircleControl::instance().SetGamePlay(false);
    StartRoutine(OpenFail());
}

Routine NewGamePanel::OpenFail() {
    SoundManager::PlayOnce(sound_fail);
    ShowToast(kOutOfBallsText);
    co_await Seconds(1);
    ShowFailUI();
}

void NewGamePanel::ShowFailUI() {
    eventGamePause(true);
    // One revive to a run: ResetData sets the count to 0, ContinueGame raises it, and the next
    // loss shows the tip in place of the video.
    adstate = GameADManager::VideosOffered() && failedReviveCount == 0;
    adState->SetState(adstate);
    adState->object().SetActive(adstate);
    obj_failTip->SetActive(!adstate);
    SetGamePanel(false);
    ShowResult(*obj_fail);
    UTimer::AddTimer(0.5f, {this, [] { ShowEndAd(); }});
}

void NewGamePanel::OnClickedPlayAD() {
    GameADManager::instance().PlayAwardVideo(EnumName(AwardAdType::failed));
}

void NewGamePanel::AwardVideoCallBack(const std::string& placement) {
    // Videos for other rewards report here too, hence the placement. The fail box must still be
    // open, or a late report would revive a run that has been restarted or left.
    if (placement == EnumName(AwardAdType::failed) && obj_fail->activeSelf()) StartRoutine(ContinueGame());
}

Routine NewGamePanel::ContinueGame() {
    ++failedReviveCount;
    // Closes the fail box before the wait, so a second report within that half second is refused.
    ClearResults();
    co_await Seconds(0.5f);
    C3PlayerControl::instance().UpdateBulletNum(kExtraBalls);
    C3PlayerControl::instance().ResetAllBallState(false);
    // Play goes on last, when the extra balls are in stock. Score, time and small level stay as
    // they were.
    NewCircleControl::instance().SetGamePlay(true);
}

// --- Going on

void NewGamePanel::OnClickedNext() {
    // A press during the camera's flight is dropped, as it would reset the level and start another
    // move.
    if (C3CameraControl::instance().IsFlying()) return;
    const int id = IsSpecial ? kSpecialBase + SpecialIdx : PlayerData::instance().GetLoopedLevelID();
    // When the ordinary levels run out, the player is sent to the level list. A missing bonus
    // level is not caught here; ResetData shows its message for it.
    if (!IsSpecial && !ConfigControl::instance().NewLevelConf().GetValueById(id))
        return LeaveTo(PanelName::LevelPanel, {});
    ResetData(id);
    C3CameraControl::instance().MoveToNextPoint();
}

void NewGamePanel::OnClickedRestart() {
    PlayerData::instance().ResetTryOut();
    ResetData(curBigLevel);
    // The map and the centre follow ResetData because they need the small level that it hands
    // over.
    NewCircleControl::instance().MapMoveRotate();
    NewCircleControl::instance().IniCenter();
}

void NewGamePanel::OnClickedHome() {
    LeaveTo(PanelName::HomePanel, {PanelType::Home});
}

void NewGamePanel::LeaveTo(PanelName panel, const PanelArgs& obj) {
    // Balls and rings are cleared before the camera goes idle and the other panel opens; this
    // panel closes last.
    C3PlayerControl::instance().ResetAllBallState(false);
    NewCircleControl::instance().ClearAll();
    SetGamePanel(false);
    OpenGameGold();
    C3CameraControl::instance().PlayToIdle(NewCircleControl::instance().CurGrid());
    C3CameraControl::instance().PlayVortexClose();
    UIPanelManager::instance().OpenPanel(panel, obj);
    ClosePanel();
}

}  // namespace gr
