#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/levels/BonusLevel.h"
#include "shell/panels/BasePanel.h"

namespace gr {

class Animator;
class GameFailAd;
class GameScore;
class Text;
struct NewLevelValue;

/// The in-game screen, and the director of one big level: it hands each small level to the level controller, answers
/// wins and losses, offers one revive, saves the result and leads on. It is opened with the big level's id.
class NewGamePanel : public BasePanel {
public:
    static constexpr int kSpecialBase = kBonusLevelBase;

    static inline int curBigLevel = 0;
    /// The small level's index. It steps on at the moment of a win.
    static inline int curlevelidx = 0;
    /// The next button opens bonus level SpecialIdx. Whether the level being played is one is IsBonusLevel's to say.
    static inline bool IsSpecial = false;
    static inline int SpecialIdx = 0;
    static inline int failedReviveCount = 0;

    static inline Event<bool> eventGamePause;
    /// A big level starts over.
    static inline Event<> eventClearData;
    static inline Event<bool> eventUpdateAddBtnState;
    /// The gold counter is to slide in or out, or to show at once.
    static inline Event<bool> eventUpdateGameGoldState;
    static inline Event<> eventUpdateGameGoldImmediately;

    Ref<GameScore> gameScore;
    /// Shows and hides the HUD; "gamepanel_idle" is its rest while hidden.
    Ref<Animator> animator_gamepanel;
    std::vector<Ref<Text>> text_bulletnum;
    Ref<Animator> animator_bulletnum;
    Ref<Text> Text_finishedLevel;
    Ref<Text> text_LevelName;
    Ref<Text> text_level;
    std::vector<Ref<Text>> text_usetime;
    Ref<Text> text_price_replace;
    Ref<SceneObject> obj_Expedite;
    Ref<SceneObject> obj_rate;
    Ref<SceneObject> obj_score;
    /// The way home while neither result shows.
    Ref<SceneObject> obj_settings;

    Ref<SceneObject> obj_success;
    Ref<SceneObject> obj_btnnext;
    Ref<SceneObject> obj_btnskin;
    Ref<SceneObject> obj_fail;
    /// The revive offer, and what shows in its place.
    Ref<GameFailAd> adState;
    Ref<SceneObject> obj_failTip;

    std::string sound_enterCircle = "select";
    std::string sound_fail = "fail";

    /// Milliseconds of play in this big level.
    float curtime = 0;

    static int CurBigLevel() { return curBigLevel; }
    static int CurLevelIdx() { return curlevelidx; }
    /// True at every second end of a level.
    static bool NeedAd() { return _endCount == 0; }
    /// Whether that small level of the first big level is being played.
    static bool InTutorial(int smallLevel) { return curBigLevel == 1 && curlevelidx == smallLevel; }
    /// Asks for the interstitial if one is due and play has not gone on.
    static void ShowEndAd();

    void OnOpenPanel(const PanelArgs& obj) override;
    void OnClosePanel(const PanelArgs& obj) override;

    void ShowWinUI();
    void ShowFailUI();
    void SaveLevelData(int score);

    void OnClickedNext();
    void OnClickedRestart();
    void OnClickedHome();
    void OnClickedPlayAD();
    void OnClickedSkin();
    void OnClickedUseBall();
    void OnClickedExpediteDown();
    void OnClilckedExpediteUp() { ResetExpedite(); }
    void ResetExpedite();

    // For the HUD's clips.
    void OpenGameGold() { eventUpdateGameGoldState(true); }
    void CloseGameGold() { eventUpdateGameGoldState(false); }
    /// Asks for the tutorial's steps of this small level's opening.
    void OpenEnd();
    /// Those steps, in the order asked.
    static std::span<const int> OpeningSteps();

    void UpdateBulletNum();
    void UpdateLevelProgress();
    void UpdateObjExpedite(bool state) { obj_Expedite->SetActive(state); }

private:
    DESCRIBED

    void OnEnable() override;
    void OnUpdate() override;

    void ResetData(int level);
    /// Gives the controller the small level `curlevelidx`.
    void HandOverSmallLevel();
    bool HasSmallLevelLeft() const;
    void ClearResults();
    void ShowResult(SceneObject& box);
    /// Clears the stage and gives the screen to another panel.
    void LeaveTo(PanelName panel, const PanelArgs& obj);

    void NewCircleControl_eventUpdateGameState(bool state);
    void GameWin();
    void CenterBreak_eventCenterBreakEnd();
    void GameLost();
    Routine OpenFail();
    void AwardVideoCallBack(const std::string& placement);
    Routine ContinueGame();

    void SetGamePanel(bool state);
    void UpdateLevelName();
    void ResetTime();

    static inline int _endCount = 0;

    const NewLevelValue* levelvalue = nullptr;
    /// The best score before this win.
    int lastMaxScore = 0;
    /// The fail box offers a revive.
    bool adstate = false;
    /// Play is on, paused or not.
    bool isstartTiming = false;
    bool cubeOffered_ = false;
};

}  // namespace gr
